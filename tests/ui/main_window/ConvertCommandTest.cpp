/*
 * Drives the main window's convert command against fakes and checks what each run leaves behind:
 * the data file, the messages, the opened path and the window's state. ConversionRun lays out one
 * small picture and region that many tests share, so their expected lines can be worked out by
 * hand. A run that reaches the parameter dialog waits there, so such a test installs a callback
 * through WhileWaiting or ConfirmWith before it calls OnConvert. The hooks onPass and whileShown
 * act later, during the scan and while a message is up. EndingConversion repeats two of these
 * moments for each way of ending in kEndings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

using ui::ParamBox;

constexpr char kDone[] = "转换完成！";
const fake::Message kCompleted{false, kDone, "转换状态"};

// The worked region: left 10, top 20, 4 by 2 pixels, with the curve's topmost
// pixels at (10, 21), (11, 20) and (13, 22), and none in columns 12 and 14.
class ConversionRun : public LoadedMainWindow {
 protected:
  // The base SetUp comes first, since the picture and the region are laid on a window that is
  // already loaded.
  void SetUp() override {
    LoadedMainWindow::SetUp();
    fake::FakePicture& picture = NewPicture(30, 30);
    picture.Set(10, 21, kCurve);
    picture.Set(10, 22, kCurve);  // below a hit: never read
    picture.Set(11, 20, kCurve);
    picture.Set(13, 22, kCurve);
    // A width of 4 gives five scanned columns, 10 to 14, because both edges count; a height of 2
    // likewise spans rows 20 to 22.
    ReadyRegion(10, 20, 4, 2);
  }

  // Counts the plain messages with this text; critical ones are left out and the title is not
  // compared.
  int Informs(const std::string& text) const {
    int count = 0;
    for (const auto& message : kit.messages.shown) {
      count += !message.critical && message.text == text ? 1 : 0;
    }
    return count;
  }

  // With the defaults (X 0 to 4, Y 0 to 2, every column, integer mode).
  static constexpr char kDefaultLines[] = " 0, 1\r\n 1, 2\r\n ?, ?\r\n 3, 0\r\n ?, ?\r\n";
};

// The refusal comes before anything is touched: the handle stays visible, XMax keeps its 77 and no
// dialog is made.
TEST_F(ConversionRun, WithoutARegionOnlyTellsSo) {
  form.RegionReady = false;
  view.picUp.visible = true;
  settings.XMax = 77;
  form.OnConvert();
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("请先进行识别！")});
  EXPECT_TRUE(view.picUp.visible);
  EXPECT_EQ(settings.XMax, 77);
  EXPECT_EQ(kit.paramDialogs.created, 0);
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
}

TEST_F(ConversionRun, TheDialogFirstShowsTheDefaultsPlacedAboveTheCentre) {
  view.picUp.visible = true;
  WhileWaiting([this](int) {
    fake::FakeParamDialog& dialog = Dialog();
    EXPECT_TRUE(dialog.shown);
    EXPECT_TRUE(dialog.onTop);
    EXPECT_EQ(dialog.AllTexts(), (std::vector<std::string>{"0", "4", "0", "2", "1"}));
    EXPECT_TRUE(dialog.optInt);
    EXPECT_FALSE(dialog.optFloat);
    // Screen 12000 by 9000 twips, the dialog 4095 by 2670.
    EXPECT_FLOAT_EQ(dialog.left, (12000.0f - 4095.0f) / 2.0f);
    // The dialog is centred on a screen taken as 500 twips shorter, so its top is 2915 instead of
    // 3165.
    EXPECT_FLOAT_EQ(dialog.top, (9000.0f - 500.0f - 2670.0f) / 2.0f);
    EXPECT_FALSE(view.picUp.visible);
    EXPECT_TRUE(view.shpRec.visible);
    EXPECT_FALSE(settings.ParamsDone);
    // The run goes on only after the dialog is confirmed or closed, so the callback has to press
    // OK for OnConvert to return.
    dialog.events.OnOk();
  });
  form.OnConvert();
  EXPECT_EQ(kit.paramDialogs.created, 1);
  // Column 10 is hit one row below the region's top, so y is 2 - 1 = 1; column 11 is hit at the
  // top, giving 2, and column 13 on the bottom row, giving 0. Columns 12 and 14 have no hit and
  // give question marks.
  EXPECT_EQ(DataFileText(), kDefaultLines);
}

// X runs to 8 over 4 pixels, so one column is worth 2. An interval of 2 takes columns 10, 12 and
// 14, and only the first has a hit. The last hit, column 13, was skipped by the interval and is
// added at the end as 3 * 2 = 6, out of column order.
TEST_F(ConversionRun, TheWorkedRunWritesFourLinesThenReportsAndOpens) {
  ConfirmWith([](fake::FakeParamDialog& dialog) {
    dialog.texts[ParamBox::XMax] = "8";
    dialog.texts[ParamBox::YMax] = "2";
    dialog.texts[ParamBox::DatSamp] = "2";
  });
  // Runs while the completion message is up: the file must already be whole, and must not have
  // been opened yet.
  kit.messages.whileShown = [this] {
    EXPECT_TRUE(kit.opener.opened.empty());
    EXPECT_EQ(DataFileText(), " 0, 1\r\n ?, ?\r\n ?, ?\r\n 6, 0\r\n");
  };
  form.OnConvert();

  EXPECT_EQ(DataFileText(), " 0, 1\r\n ?, ?\r\n ?, ?\r\n 6, 0\r\n");
  EXPECT_EQ(kit.messages.shown, fake::Messages{kCompleted});
  ASSERT_EQ(kit.opener.opened.size(), 1u);
  EXPECT_EQ(kit.opener.opened[0], DataFilePath());
  EXPECT_TRUE(view.shpRec.visible);
  EXPECT_TRUE(HandlesShown());
  EXPECT_EQ(view.window.caption, "Vomlix V0.92");
  // OK only hides the dialog; it stays loaded for the next run.
  EXPECT_FALSE(Dialog().shown);
  EXPECT_TRUE(form.ParamDialog().IsLoaded());
  EXPECT_EQ(form.RegionLeft, 10);
  EXPECT_EQ(form.RegionWidth, 4);
}

TEST_F(ConversionRun, TheProgressCaptionCountsAbsoluteColumns) {
  NewPicture(479, 325);
  ReadyRegion(200, 120, 137, 105);
  ConfirmWith([](fake::FakeParamDialog&) {});
  bool seen = false;
  kit.events.onPass = [&] {
    // The second number is the picture's column, not a count from the region's left edge: 250 is
    // the 51st column of a region that starts at 200. The caption is replaced as the scan moves
    // on, so a flag has to catch it in passing.
    if (view.window.caption == "总转换列：137 当前转换：250") seen = true;
  };
  form.OnConvert();
  EXPECT_TRUE(seen);
  EXPECT_EQ(Informs(kDone), 1);
}

// Closing is not a cancel: the run converts with the stored settings. Unlike OK, it also unloads
// the dialog.
TEST_F(ConversionRun, ClosingTheDialogWithoutOkConvertsWithTheDefaults) {
  WhileWaiting([this](int) { form.ParamDialog().Close(); });
  form.OnConvert();
  EXPECT_EQ(DataFileText(), kDefaultLines);
  EXPECT_EQ(Informs(kDone), 1);
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
}

// The refused press stores the interval 5 although the region is only 4 wide, but the choice of
// Float is not taken over. The dialog stays up after the refusal, so it is the Close that lets the
// run continue.
TEST_F(ConversionRun, ClosingAfterAFailedPressKeepsIntegerModeAndWhatThePressStored) {
  WhileWaiting([this](int) {
    fake::FakeParamDialog& dialog = Dialog();
    dialog.SetSelected(ui::DataTypeOption::Float, true);
    dialog.texts[ParamBox::DatSamp] = "5";  // wider than the region: refused, but stored
    dialog.events.OnOk();
    EXPECT_TRUE(dialog.shown);
    form.ParamDialog().Close();
  });
  form.OnConvert();
  EXPECT_TRUE(settings.IntData);
  EXPECT_EQ(settings.DatSamp, 5);
  // Column 10 is the only multiple of 5; the last hit, column 13, follows it.
  EXPECT_EQ(DataFileText(), " 0, 1\r\n 3, 0\r\n");
  EXPECT_EQ(kit.messages.shown,
            (fake::Messages{fake::Refusal("采样间隔不能大于区域长度"), kCompleted}));
}

TEST_F(ConversionRun, AfterOkTheNextRunReusesTheDialogAfterClosingItLoadsAgain) {
  ConfirmWith([](fake::FakeParamDialog&) {});
  form.OnConvert();
  // This pointer is used only while the first dialog lives; after the Close below a second one is
  // made, and the test goes through Dialog() instead.
  fake::FakeParamDialog* first = kit.paramDialogs.last;
  first->onTop = false;  // to see whether a Load runs again
  first->texts[ParamBox::XMax] = "typed";
  form.OnConvert();
  EXPECT_EQ(kit.paramDialogs.created, 1);
  EXPECT_FALSE(first->onTop);
  EXPECT_EQ(first->showings, 2);

  // The third run closes the dialog, so the fourth has to create and load a new one, which is on
  // top again and shows 4 in place of the typed text.
  WhileWaiting([this](int) { form.ParamDialog().Close(); });
  form.OnConvert();
  WhileWaiting([this](int) {
    EXPECT_TRUE(Dialog().onTop);
    EXPECT_EQ(Dialog().texts[ParamBox::XMax], "4");
    Dialog().events.OnOk();
  });
  form.OnConvert();
  EXPECT_EQ(kit.paramDialogs.created, 2);
  EXPECT_EQ(Informs(kDone), 4);
  EXPECT_EQ(kit.opener.opened.size(), 4u);
}

TEST_F(ConversionRun, ASecondRunDuringTheWaitRunsToItsEndInsideIt) {
  WhileWaiting([this](int wait) {
    // Only the first call starts another run; without this test each nested wait would start one
    // more and never end. Later calls press OK, the inner run finishes, and then the outer one
    // converts as well with the same dialog.
    if (wait == 1) {
      form.OnConvert();
    } else {
      Dialog().events.OnOk();
    }
  });
  form.OnConvert();
  EXPECT_EQ(Informs(kDone), 2);
  EXPECT_EQ(kit.opener.opened.size(), 2u);
  EXPECT_EQ(CriticalMessages(), 0);
  EXPECT_EQ(kit.paramDialogs.created, 1);
  EXPECT_EQ(DataFileText(), kDefaultLines);
}

TEST_F(ConversionRun, ASecondRunDuringTheScanIsRefused) {
  ConfirmWith([](fake::FakeParamDialog&) {});
  // The second command arrives in the middle of the scan, at column 11. It is refused before the
  // dialog is shown again, and the first run still writes all its lines.
  kit.events.onPass = [this] {
    if (view.window.caption == "总转换列：4 当前转换：11") form.OnConvert();
  };
  form.OnConvert();
  EXPECT_EQ(kit.messages.shown,
            (fake::Messages{fake::Refusal("正在转换，请等待当前转换完成"), kCompleted}));
  EXPECT_EQ(Dialog().showings, 1);
  EXPECT_EQ(kit.opener.opened.size(), 1u);
  EXPECT_EQ(DataFileText(), kDefaultLines);
}

TEST_F(ConversionRun, ARegionWithoutWidthOrHeightIsRefusedBeforeTheDialog) {
  for (bool noWidth : {true, false}) {
    SCOPED_TRACE(noWidth ? "width 0" : "height 0");
    kit.messages.shown.clear();
    ReadyRegion(10, 20, noWidth ? 0 : 4, noWidth ? 2 : 0);
    // A caption of its own shows that the refusal leaves the caption alone instead of putting back
    // the main one.
    view.window.caption = "曲线区域长：4 宽：0";
    form.OnConvert();
    EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("区域的长或宽为0，无法转换")});
    EXPECT_EQ(kit.paramDialogs.created, 0);
    EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
    EXPECT_TRUE(kit.opener.opened.empty());
    EXPECT_TRUE(view.shpRec.visible);
    EXPECT_EQ(view.window.caption, "曲线区域长：4 宽：0");
  }
}

// The size is checked again after the wait, since the region can change while the dialog is up. By
// then the handles are hidden, so this refusal must also bring them back.
TEST_F(ConversionRun, ARegionDraggedFlatDuringTheWaitIsRefusedAndWritesNoFile) {
  for (bool noWidth : {true, false}) {
    SCOPED_TRACE(noWidth ? "width 0" : "height 0");
    kit.messages.shown.clear();
    ReadyRegion(10, 20, 4, 2);
    WhileWaiting([this, noWidth](int) {
      (noWidth ? form.RegionWidth : form.RegionHeight) = 0;
      form.ParamDialog().Close();
    });
    form.OnConvert();
    EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("区域的长或宽为0，无法转换")});
    EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
    EXPECT_TRUE(kit.opener.opened.empty());
    EXPECT_TRUE(view.shpRec.visible);
    EXPECT_TRUE(HandlesShown());
    EXPECT_EQ(view.window.caption, "Vomlix V0.92");
  }
}

TEST_F(ConversionRun, AnIntervalOfZeroIsRefusedInTheDialogsWords) {
  // Only a fault could bring 0 past the dialog; the run still must not divide by it.
  WhileWaiting([this](int) {
    settings.DatSamp = 0;
    // Close and not OK, because OK would store the interval from its text box over the 0.
    form.ParamDialog().Close();
  });
  form.OnConvert();
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("采样间隔不能为零")});
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
  EXPECT_TRUE(HandlesShown());
}

TEST_F(ConversionRun, SettingsBeyondTheFloatRangeAreRefused) {
  // A data range of 6E+38 over one column: the scale factor leaves the float range.
  ReadyRegion(10, 20, 1, 2);
  ConfirmWith([](fake::FakeParamDialog& dialog) {
    // Each limit fits a float, whose largest value is about 3.4E+38; only their difference of
    // 6E+38 does not.
    dialog.texts[ParamBox::XStart] = "-3E+38";
    dialog.texts[ParamBox::XMax] = "3E+38";
  });
  form.OnConvert();
  EXPECT_EQ(kit.messages.shown,
            fake::Messages{fake::Refusal("参数过大，换算结果超出数值范围，无法转换")});
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
  EXPECT_TRUE(kit.opener.opened.empty());
}

TEST_F(ConversionRun, AFileThatCannotBeWrittenIsReportedNotCompleted) {
  const struct {
    const char* what;
    std::function<void(const std::string& folder)> spoil;
    const char* reason;  // the second line, if any
  } cases[] = {
      {"the program folder is gone", [](const std::string& f) { std::filesystem::remove_all(f); },
       "\n文件夹不存在"},
      {"a folder stands in the file's place",
       [](const std::string& f) { std::filesystem::create_directories(f + "/vmlx.txt"); }, ""},
  };
  // The order of the cases matters little: the first removes the program folder, and
  // create_directories in the second makes it again along with the folder that blocks the file
  // name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kit.messages.shown.clear();
    ReadyRegion(10, 20, 4, 2);
    c.spoil(folder.Path());
    ConfirmWith([](fake::FakeParamDialog&) {});
    form.OnConvert();
    EXPECT_EQ(kit.messages.shown,
              fake::Messages{
                  fake::Refusal("无法写入数据文件：" + folder.Path() + "/vmlx.txt" + c.reason)});
    EXPECT_TRUE(kit.opener.opened.empty());
    EXPECT_TRUE(view.shpRec.visible);
    EXPECT_EQ(view.window.caption, "Vomlix V0.92");
  }
}

// The conversion itself succeeded, so the completion message comes first and the failed opening is
// reported after it.
TEST_F(ConversionRun, AFileNoHandlerCanOpenIsReportedWithItsPath) {
  kit.opener.succeeds = false;
  ConfirmWith([](fake::FakeParamDialog&) {});
  form.OnConvert();
  EXPECT_EQ(
      kit.messages.shown,
      (fake::Messages{kCompleted, fake::Refusal("无法启动打开此文件的程序：" + DataFilePath())}));
}

class EndingConversion : public ConversionRun, public ::testing::WithParamInterface<Ending> {
 protected:
  // The handler is a pointer to a member function of the window, taken from the current entry of
  // kEndings.
  void End() { (form.*GetParam().handler)(); }
};

TEST_P(EndingConversion, DuringTheWaitStopsTheRun) {
  WhileWaiting([this](int) { End(); });
  form.OnConvert();
  EXPECT_TRUE(kit.messages.shown.empty());
  EXPECT_TRUE(kit.opener.opened.empty());
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
}

TEST_P(EndingConversion, DuringTheScanWritesNoFurtherLine) {
  ConfirmWith([](fake::FakeParamDialog&) {});
  int passesAfterTheEnd = 0;
  bool ended = false;
  kit.events.onPass = [&] {
    // Counting stands before the ending, so the pass that ends the run is not counted, and any
    // pass after it is.
    if (ended) ++passesAfterTheEnd;
    if (!ended && view.window.caption == "总转换列：4 当前转换：11") {
      ended = true;
      End();
    }
  };
  // An earlier file makes it visible whether a run that was given up has replaced or shortened it.
  std::ofstream(DataFilePath(), std::ios::binary) << "old\r\n";
  form.OnConvert();
  EXPECT_TRUE(ended);
  EXPECT_EQ(passesAfterTheEnd, 0);
  EXPECT_TRUE(kit.messages.shown.empty());
  EXPECT_TRUE(kit.opener.opened.empty());
  // The run was given up: the old file stands as it was, and nothing beside it.
  EXPECT_EQ(DataFileText(), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

INSTANTIATE_TEST_SUITE_P(ExitAndClose, EndingConversion, ::testing::ValuesIn(kEndings), EndingName);

// The end is looked for once more between the message and the opening, so an exit while the
// message is up still prevents the opening.
TEST_F(ConversionRun, ExitDuringTheFinalMessageOpensNothing) {
  ConfirmWith([](fake::FakeParamDialog&) {});
  kit.messages.whileShown = [this] { form.OnExit(); };
  form.OnConvert();
  EXPECT_EQ(Informs(kDone), 1);
  EXPECT_TRUE(kit.opener.opened.empty());
}

}  // namespace
}  // namespace main_window_test
