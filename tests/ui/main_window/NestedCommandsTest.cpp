#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MainWindowHarness.h"
#include "ShownPixels.h"

namespace main_window_test {
namespace {

constexpr char kNoticeTitle[] = "提示信息";
constexpr char kDone[] = "转换完成！";
constexpr char kConversionRunning[] = "正在转换，请等待当前转换完成";
constexpr char kRecognitionRunning[] = "正在识别，请等待当前识别完成";

// A command started inside another one, with the picture box read as it shows:
// a rectangle or handle left shown is read over the picture.
class NestedCommands : public LoadedMainWindow {
 protected:
  void SetUp() override {
    LoadedMainWindow::SetUp();
    view.picBmp.reader = &shown;
    // One curve pixel in each of the columns 5 to 15, in rows 5 to 11: its
    // extent is the region left 5, top 5, 10 by 6, whose handles then lie on
    // the last column and the bottom row.
    fake::FakePicture& picture = NewPicture(30, 30);
    for (int column = 5; column <= 15; ++column) picture.Set(column, 5 + column * 3 % 7, kCurve);
  }

  // The region marked over the curve, the rectangle shown, the handles hidden.
  void MarkRegion() {
    ReadyRegion(5, 5, 10, 6);
    for (fake::FakePictureControl* handle :
         {&view.picLeft, &view.picRight, &view.picUp, &view.picDown}) {
      handle->visible = false;
    }
  }

  // Only the colour chosen: nothing shown yet.
  void ChooseColourOnly() {
    MarkRegion();
    view.shpRec.visible = false;
  }

  std::string ConvertAlone() {
    MarkRegion();
    ConfirmWith([](fake::FakeParamDialog&) {});
    form.OnConvert();
    EXPECT_EQ(kit.messages.shown.size(), 1u);
    kit.messages.shown.clear();
    return DataFileText();
  }

  std::string Region() const {
    std::ostringstream text;
    text << form.RegionLeft << ',' << form.RegionTop << ' ' << form.RegionWidth << 'x'
         << form.RegionHeight;
    return text.str();
  }

  std::string RecogniseAlone() {
    ChooseColourOnly();
    form.OnRecognise();
    EXPECT_TRUE(kit.messages.shown.empty());
    return Region();
  }

  // Runs `nested` once, at the pass that follows the caption `progress`.
  void AtProgress(const std::string& progress, std::function<void()> nested) {
    kit.events.onPass = [this, progress, nested = std::move(nested), done = false]() mutable {
      if (done || view.window.caption != progress) return;
      done = true;
      nested();
    };
  }

  void ExpectOneRefusal(const char* text) const {
    ASSERT_GE(kit.messages.shown.size(), 1u);
    EXPECT_TRUE(kit.messages.shown[0].critical);
    EXPECT_EQ(kit.messages.shown[0].text, text);
    EXPECT_EQ(kit.messages.shown[0].title, kNoticeTitle);
    EXPECT_EQ(CriticalMessages(), 1);
  }

  shown_pixels::ShownPixels shown{view};
};

TEST_F(NestedCommands, TheFakeReadsAShownHandleOverThePicture) {
  const digitiser::PixelReader& pixels = view.picBmp.Pixels();
  ASSERT_EQ(pixels.PixelAt(15, 8), kCurve);
  view.picRight.left = 15;
  view.picRight.top = 5;
  view.picRight.visible = true;
  EXPECT_EQ(pixels.PixelAt(15, 8), shown_pixels::kOverlayColour);
  EXPECT_EQ(pixels.PixelAt(14, 8), 0x00FFFFFFu);
  view.picRight.visible = false;
  EXPECT_EQ(pixels.PixelAt(15, 8), kCurve);
}

TEST_F(NestedCommands, ASecondConversionDuringTheWaitLeavesBothFilesAsOneRunAlone) {
  const std::string alone = ConvertAlone();
  ASSERT_NE(alone.find(" 10, 3\r\n"), std::string::npos);  // column 15, under its handle
  MarkRegion();
  std::vector<std::string> files;
  kit.messages.whileShown = [&] { files.push_back(DataFileText()); };
  WhileWaiting([this](int wait) {
    if (wait == 1) {
      form.OnConvert();
    } else {
      Dialog().events.OnOk();
    }
  });
  form.OnConvert();
  EXPECT_EQ(CriticalMessages(), 0);
  EXPECT_EQ(files, (std::vector<std::string>{alone, alone}));
  EXPECT_EQ(DataFileText(), alone);
}

TEST_F(NestedCommands, ARecognitionDuringTheWaitLeavesTheFileAsTheRunAlone) {
  const std::string alone = ConvertAlone();
  MarkRegion();
  WhileWaiting([this](int wait) {
    if (wait == 1) {
      form.OnRecognise();
      EXPECT_TRUE(view.picRight.visible);  // the recognition's end shows them
    } else {
      Dialog().events.OnOk();
    }
  });
  bool firstPass = true;
  kit.events.onPass = [&] {
    if (!firstPass || !settings.ParamsDone) return;
    firstPass = false;
    // The conversion's pass before its first column: nothing over the picture.
    EXPECT_FALSE(view.shpRec.visible || view.picLeft.visible || view.picRight.visible ||
                 view.picUp.visible || view.picDown.visible);
  };
  form.OnConvert();
  EXPECT_FALSE(firstPass);
  EXPECT_EQ(CriticalMessages(), 0);
  EXPECT_EQ(DataFileText(), alone);
  EXPECT_EQ(Region(), "5,5 10x6");
}

TEST_F(NestedCommands, ARecognitionDuringAConversionScanIsRefused) {
  const std::string alone = ConvertAlone();
  MarkRegion();
  ConfirmWith([](fake::FakeParamDialog&) {});
  AtProgress("总转换列：10 当前转换：7", [this] { form.OnRecognise(); });
  form.OnConvert();
  ExpectOneRefusal(kConversionRunning);
  ASSERT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_EQ(kit.messages.shown[1].text, kDone);
  EXPECT_EQ(DataFileText(), alone);
}

TEST_F(NestedCommands, ARecognitionDuringARecognitionScanIsRefused) {
  const std::string alone = RecogniseAlone();
  ASSERT_EQ(alone, "5,5 10x6");
  ChooseColourOnly();
  AtProgress("总识别列：30 当前识别：6", [this] { form.OnRecognise(); });
  form.OnRecognise();
  ExpectOneRefusal(kRecognitionRunning);
  EXPECT_EQ(kit.messages.shown.size(), 1u);
  EXPECT_EQ(Region(), alone);
  EXPECT_TRUE(view.picRight.visible);
}

TEST_F(NestedCommands, AConversionDuringARecognitionScanIsRefused) {
  const std::string alone = RecogniseAlone();
  ChooseColourOnly();
  ConfirmWith([](fake::FakeParamDialog&) {});
  AtProgress("总识别列：30 当前识别：6", [this] { form.OnConvert(); });
  form.OnRecognise();
  ExpectOneRefusal(kRecognitionRunning);
  EXPECT_EQ(kit.messages.shown.size(), 1u);
  EXPECT_EQ(kit.paramDialogs.created, 0);
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
  EXPECT_EQ(Region(), alone);
}

}  // namespace
}  // namespace main_window_test
