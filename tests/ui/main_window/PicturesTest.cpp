/*
 * Opens, pastes and saves pictures through the main window's commands over the fake toolkit, then
 * checks the picture box, window, colour swatch and messages. An accepted picture gives the box
 * its size plus two pixels, at 15 twips each. The fit then cuts the box if the screen is too
 * small, sizes the window around it, centres the window and reports the pixels left inside the
 * box. Later steps use the sizes the controls took, not those asked for. Screen, files, clipboard
 * and dialog answers have to be set before the command runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

using fake::kTwipsPerPixel;

class MainWindowPicturesTest : public LoadedMainWindow {
 protected:
  // Opens a picture of the given size through the Open dialog.
  std::shared_ptr<fake::FakePicture> Open(int width, int height) {
    // The fake files hand out this same object for the path, so a test can compare pointers to see
    // whether the box shows it.
    auto picture = std::make_shared<fake::FakePicture>(width, height);
    kit.pictures.files["/pictures/chart.bmp"] = picture;
    kit.fileDialogs.answers.push_back("/pictures/chart.bmp");
    form.OnOpen();
    return picture;
  }

  // A chosen colour and region, as a double-click leaves them.
  void ChooseRegion() {
    form.OnPictureMouseMove(0, 0, 5, 5);
    form.OnPictureDoubleClick();
    // Replaces the colour the double-click picked with a recognisable value, so a test can tell
    // whether a command kept it.
    form.CurveColor = 0x00123456;
  }

  struct Geometry {
    float left, top, width, height;
    bool operator==(const Geometry& o) const {
      return left == o.left && top == o.top && width == o.width && height == o.height;
    }
  };
  Geometry WindowGeometry() const {
    return {view.window.left, view.window.top, view.window.width, view.window.height};
  }
};

TEST_F(MainWindowPicturesTest, APictureThatFitsGetsTheWindowAroundItCentredWithOffsets) {
  // Box 481 by 327 pixels, or 7215 by 4905 twips. The window adds 555 across (120 + 135 + 300) and
  // 1020 down, giving 7770 by 5925.
  Open(479, 325);
  EXPECT_FLOAT_EQ(view.window.width / kTwipsPerPixel, 518);
  EXPECT_FLOAT_EQ(view.window.height / kTwipsPerPixel, 395);
  EXPECT_EQ(view.window.left, (12000.0f - 7770.0f) / 2 - 50);
  EXPECT_EQ(view.window.top, (9000.0f - 5925.0f) / 2 - 250);
  EXPECT_EQ(view.shpColor.left, 7215 + 120 + 100);
  EXPECT_EQ(view.shpColor.height, 4905);
  EXPECT_EQ(kit.messages.shown, (fake::Messages{{false, "长：479 宽：325", "图像大小"}}));
}

TEST_F(MainWindowPicturesTest, APictureTooWideIsCutToTheScreen) {
  // The box would need 1002 * 15 = 15030 twips but gets 11445, which is 763 pixels, or 761 without
  // the two extra ones. The height fits and stays uncut.
  Open(1000, 325);
  EXPECT_EQ(view.picBmp.width, 12000 - 555);
  EXPECT_EQ(view.window.width, 12000);
  EXPECT_EQ(view.window.left, -50);
  EXPECT_EQ(view.picBmp.height, 327 * kTwipsPerPixel);
  EXPECT_EQ(kit.messages.shown.back().text, "长：761 宽：325");
}

TEST_F(MainWindowPicturesTest, APictureTooHighIsCutToTheScreen) {
  // A screen height from which the cut box is a whole number of pixels.
  kit.screen.heightPixels = 9010.0f / kTwipsPerPixel;
  ASSERT_EQ(kit.screen.Height(), 9010.0f);
  // 9010 - 1420 = 7590 twips is exactly 506 pixels, so rounding plays no part: 504 inside, and a
  // window of 7590 + 1020 = 8610.
  Open(479, 1000);
  EXPECT_EQ(view.picBmp.height, 9010 - 1420);
  EXPECT_EQ(view.window.height, 9010 - 400);
  EXPECT_EQ(view.window.top, -50);
  EXPECT_EQ(view.shpColor.height, 9010 - 1420);
  EXPECT_EQ(kit.messages.shown.back().text, "长：479 宽：504");
}

TEST_F(MainWindowPicturesTest, LaterStepsUseTheSizeTheToolkitMadeOfACut) {
  Open(479, 1000);  // 9000 - 1420 twips is not a whole number of pixels
  // The cut asks for 7580 twips, about 505.3 pixels, and the box takes 505, or 7575 twips. Window
  // height, top and message must follow from 7575; using 7580 would put them off.
  EXPECT_EQ(view.picBmp.height, 505 * kTwipsPerPixel);
  EXPECT_EQ(view.window.height, 505 * kTwipsPerPixel + 1020);
  EXPECT_EQ(view.window.top, (9000 - 500 - view.window.height) / 2);
  EXPECT_EQ(kit.messages.shown.back().text, "长：479 宽：503");
}

TEST_F(MainWindowPicturesTest, ASmallerPictureShrinksTheWindowAgain) {
  // The first picture is cut in both directions; the second must get its full box back rather than
  // inherit the cut one.
  Open(2000, 1500);
  Open(479, 325);
  EXPECT_EQ(view.picBmp.width, 7215);
  EXPECT_EQ(view.window.width, 7770);
  EXPECT_EQ(view.window.height, 5925);
  EXPECT_EQ(view.window.left, (12000.0f - 100 - 7770) / 2);
  EXPECT_EQ(kit.messages.shown.size(), 2u);
}

TEST(MainWindowPicturesReadBack, CentresOnTheSizeTheWindowTook) {
  MainWindowWithMinimum view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  ui::MainWindow form(view, kit.toolkit, settings);
  form.OnLoad();
  kit.pictures.clipboard = std::make_shared<fake::FakePicture>(100, 100);
  form.OnPaste();
  // The picture asks for a window of 2085 by 2550 twips, but the window takes 9000 by 6000.
  // Centring on the asked width would give 4907.5 instead of 1450.
  EXPECT_EQ(view.minimumWindow.left, (12000.0f - 100 - 9000) / 2);
  EXPECT_EQ(view.minimumWindow.top, (9000.0f - 500 - 6000) / 2);
}

// Records how often the box's size is set.
class CountingPictureBox : public fake::FakePictureBox {
 public:
  void SetWidth(float twips) override {
    ++widthSets;
    FakePictureBox::SetWidth(twips);
  }
  void SetHeight(float twips) override {
    ++heightSets;
    FakePictureBox::SetHeight(twips);
  }
  int widthSets = 0;
  int heightSets = 0;
};

class MainWindowWithCountingBox : public fake::FakeMainWindow {
 public:
  ui::PictureBoxView& PicBmp() override { return countingBox; }
  CountingPictureBox countingBox;
};

TEST(MainWindowPicturesClamp, ASumEqualToTheScreenCausesNoCut) {
  MainWindowWithCountingBox view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  ui::MainWindow form(view, kit.toolkit, settings);
  form.OnLoad();
  // (761 + 2) * 15 + 120 + 135 + 300 = 12000; (578 + 2) * 15 + 120 + 1300 = 10120.
  kit.screen.heightPixels = 10120.0f / fake::kTwipsPerPixel;
  kit.pictures.clipboard = std::make_shared<fake::FakePicture>(761, 578);
  form.OnPaste();
  // Both sums equal the screen exactly, so the comparison has to be strict; the counts also cover
  // the load.
  EXPECT_EQ(view.countingBox.widthSets, 0);
  EXPECT_EQ(view.countingBox.heightSets, 0);

  // One pixel less each way: 11985 against 12000 twips and 10105 against 10120, so each side is
  // cut once.
  kit.screen.widthPixels = 799;
  kit.screen.heightPixels = 10105.0f / fake::kTwipsPerPixel;
  form.OnPaste();
  EXPECT_EQ(view.countingBox.widthSets, 1);
  EXPECT_EQ(view.countingBox.heightSets, 1);
}

TEST_F(MainWindowPicturesTest, TheOpenDialogOffersTheThreeKindsInTheProgramFolder) {
  // No answer is queued, so the dialog counts as cancelled, yet the call is still recorded.
  form.OnOpen();
  ASSERT_EQ(kit.fileDialogs.calls.size(), 1u);
  const fake::DialogCall& call = kit.fileDialogs.calls[0];
  EXPECT_FALSE(call.save);
  EXPECT_EQ(call.filters, (std::vector<std::string>{"Bitmap(*.bmp)", "JPEG(*.jpg)", "GIF(*.gif)"}));
  EXPECT_EQ(call.folder, folder.Path());
  EXPECT_EQ(call.title, "打开曲线图片");
}

TEST_F(MainWindowPicturesTest, CancelledOpenHidesTheHandlesAndChangesNothingElse) {
  ChooseRegion();
  ShowHandles();
  const ui::PicturePtr picture = view.picBmp.picture;
  const Geometry before = WindowGeometry();
  form.OnOpen();
  // The handles go even on a cancel, while the rectangle, colour and region stay.
  EXPECT_FALSE(AnyHandleShown());
  EXPECT_EQ(view.picBmp.picture, picture);
  EXPECT_TRUE(view.shpRec.visible);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_TRUE(form.RegionReady);
  EXPECT_TRUE(WindowGeometry() == before);
  EXPECT_TRUE(kit.messages.shown.empty());
  EXPECT_TRUE(kit.pictures.loads.empty());
}

TEST_F(MainWindowPicturesTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  ChooseRegion();
  const ui::PicturePtr picture = view.picBmp.picture;
  const Geometry before = WindowGeometry();
  const float swatchLeft = view.shpColor.left;
  // The path was never added to the fake files, which makes the load fail as missing.
  kit.fileDialogs.answers.push_back("/pictures/missing.gif");
  form.OnOpen();
  EXPECT_EQ(kit.messages.shown,
            fake::Messages{fake::Refusal("无法打开图片文件：/pictures/missing.gif\n文件不存在")});
  EXPECT_EQ(view.picBmp.picture, picture);
  EXPECT_TRUE(WindowGeometry() == before);
  EXPECT_EQ(view.shpColor.left, swatchLeft);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_TRUE(view.shpRec.visible);
  EXPECT_EQ(view.shpRec.width, 479);
}

TEST_F(MainWindowPicturesTest, OpenShowsTheNewPictureAndKeepsTheOldRegion) {
  ChooseRegion();
  ShowHandles();
  const auto picture = Open(300, 200);
  EXPECT_EQ(kit.pictures.loads, std::vector<std::string>{"/pictures/chart.bmp"});
  EXPECT_EQ(view.picBmp.picture, picture);
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_FALSE(AnyHandleShown());
  // The region keeps the first picture's 479 by 325 although the new one is 300 by 200; only the
  // colour choice and the markers are reset.
  EXPECT_TRUE(form.RegionReady);
  EXPECT_EQ(form.RegionWidth, 479);
  EXPECT_EQ(form.RegionHeight, 325);
  EXPECT_EQ(form.CurveColor, 0x00123456u);
  EXPECT_EQ(view.window.caption, "默认区域长：479 宽：325");  // not restored
  EXPECT_EQ(kit.messages.shown.back().text, "长：300 宽：200");
}

TEST_F(MainWindowPicturesTest, PasteTakesTheClipboardPicture) {
  ChooseRegion();
  ShowHandles();
  auto pasted = std::make_shared<fake::FakePicture>(200, 100);
  kit.pictures.clipboard = pasted;
  form.OnPaste();
  EXPECT_EQ(view.picBmp.picture, pasted);
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_FALSE(AnyHandleShown());
  EXPECT_TRUE(form.RegionReady);
  EXPECT_EQ(kit.messages.shown.back().text, "长：200 宽：100");
}

TEST_F(MainWindowPicturesTest, PasteWithoutAPictureIsReportedKeepsThePictureAndFits) {
  ChooseRegion();
  const ui::PicturePtr picture = view.picBmp.picture;
  form.OnPaste();
  ASSERT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_EQ(kit.messages.shown[0], fake::Refusal("无法粘贴图片。\n剪贴板中没有图片"));
  EXPECT_FALSE(kit.messages.shown[1].critical);
  EXPECT_EQ(kit.messages.shown[1].text, "长：479 宽：325");
  EXPECT_EQ(view.picBmp.picture, picture);
  // Unlike a failed open, a failed paste still drops the colour choice and hides the rectangle.
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(view.shpRec.visible);
}

TEST_F(MainWindowPicturesTest, SaveWritesTheWholePictureAtTheChosenPath) {
  const auto picture = Open(2000, 1500);  // cut down on screen
  ShowHandles();
  // The .png ending has to reach the writer unchanged, although the dialog offers only bitmaps.
  kit.fileDialogs.answers.push_back("/out/curve.png");
  form.OnSave();
  const fake::DialogCall& call = kit.fileDialogs.calls.back();
  EXPECT_TRUE(call.save);
  EXPECT_EQ(call.filters, std::vector<std::string>{"Bitmap(*.bmp)"});
  EXPECT_EQ(call.folder, folder.Path());
  EXPECT_EQ(call.title, "保存曲线图片");
  ASSERT_EQ(kit.pictures.saved.size(), 1u);
  EXPECT_EQ(kit.pictures.saved[0].first, "/out/curve.png");
  // The picture object itself is saved, so the cut of the box on screen does not shorten the file.
  EXPECT_EQ(kit.pictures.saved[0].second, picture.get());
  EXPECT_TRUE(AnyHandleShown());
}

TEST_F(MainWindowPicturesTest, CancelledSaveWritesNothing) {
  form.OnSave();
  EXPECT_TRUE(kit.pictures.saved.empty());
  EXPECT_TRUE(kit.messages.shown.empty());
}

TEST_F(MainWindowPicturesTest, ASaveThatFailsIsReportedAndChangesNothing) {
  ChooseRegion();
  const Geometry before = WindowGeometry();
  // The fake then refuses the write, which the window words as a file it cannot write.
  kit.pictures.saveFails = true;
  kit.fileDialogs.answers.push_back("/readonly/curve.bmp");
  form.OnSave();
  EXPECT_EQ(
      kit.messages.shown,
      fake::Messages{fake::Refusal(
          "无法保存图片文件：/readonly/curve.bmp\n无法写入该文件（文件夹不存在或没有写入权限）")});
  EXPECT_TRUE(WindowGeometry() == before);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_TRUE(view.shpRec.visible);
}

}  // namespace
}  // namespace main_window_test
