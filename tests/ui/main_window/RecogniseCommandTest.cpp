/*
 * Runs the form's recognise command against fake pictures and checks what it leaves behind: the
 * message, the region numbers, the rectangle, the handles and the window captions. Each test draws
 * curve pixels, picks the colour, calls OnRecognise and then inspects the fakes. The fake event
 * loop counts its passes and calls a hook on them, which lets a test look at the form, or end it,
 * in the middle of a scan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

class RecognitionRun : public LoadedMainWindow {
 protected:
  void ChooseCurveColour() {
    form.CurveColor = kCurve;
    form.ColorChosen = true;
  }

  long PixelReads() const {
    // The cast is unchecked, so it holds only while Pixels() hands out a fake::FakePixels, whose
    // read counter is wanted here.
    return static_cast<const fake::FakePixels&>(view.picBmp.Pixels()).reads;
  }
};

TEST_F(RecognitionRun, WithoutAChosenColourOnlyTellsSo) {
  ReadyRegion(3, 4, 10, 5);
  form.ColorChosen = false;
  view.picUp.visible = true;
  // Counted beforehand because setting up the form may already have set captions; only a caption
  // added by the command itself would change the number.
  const std::size_t captions = view.window.captions.size();
  form.OnRecognise();
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("请先选择颜色")});
  EXPECT_EQ(PixelReads(), 0);
  EXPECT_EQ(kit.events.passes, 0);
  EXPECT_TRUE(view.picUp.visible);
  EXPECT_TRUE(view.shpRec.visible);
  EXPECT_EQ(form.RegionWidth, 10);
  EXPECT_EQ(view.window.captions.size(), captions);
}

TEST_F(RecognitionRun, AOneRowCurveGivesHeightZeroAndIsFramed) {
  fake::FakePicture& picture = NewPicture(40, 30);
  for (int x = 5; x <= 20; ++x) {
    picture.Set(x, 12, kCurve);
    picture.Set(x, 13, kCurve);  // two rows thick: only the top one counts
  }
  ChooseCurveColour();
  form.OnRecognise();
  EXPECT_TRUE(kit.messages.shown.empty());
  // The size is the distance between the outermost columns and rows, not a count of pixels:
  // columns 5 to 20 give 20 - 5 = 15, and a single row gives 12 - 12 = 0.
  ExpectRegion(5, 12, 15, 0);
  ExpectShownAt(view.shpRec, 5, 12, 15, 0);
  EXPECT_TRUE(HandlesShown());
  EXPECT_TRUE(form.RegionReady);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_GE(view.picBmp.repaints, 1);
}

TEST_F(RecognitionRun, ACirclesRegionReachesOnlyDownToItsSides) {
  fake::FakePicture& picture = NewPicture(50, 50);
  // An outline of radius 10 about (20, 20): the pixels whose distance rounds to 10.
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      // In column 10 the distance is hypot(10, dy), which rounds to 10 for dy up to 3 (10.44) but
      // not for 4 (10.77). The topmost pixel there is therefore in row 17, and the region runs
      // from row 10 to 17, a height of 7.
      if (std::lround(std::hypot(x - 20.0, y - 20.0)) == 10) picture.Set(x, y, kCurve);
    }
  }
  ChooseCurveColour();
  form.OnRecognise();
  // The outermost columns' topmost outline pixels lie 3 rows above the middle
  // row; the lower arc, down to row 30, is never read.
  ExpectRegion(10, 10, 20, 7);
}

TEST_F(RecognitionRun, TheTitleCardGives480ProgressCaptions) {
  NewPicture(479, 325).Set(100, 50, kCurve);
  ChooseCurveColour();
  form.OnRecognise();
  std::vector<std::string> progress;
  for (const std::string& caption : view.window.captions) {
    // Keeps only captions that start with the progress prefix, so that other captions set during
    // the command do not disturb the count.
    if (caption.rfind("总识别列：", 0) == 0) progress.push_back(caption);
  }
  // Columns are numbered from 0 up to and including the width 479, which makes 480 captions.
  ASSERT_EQ(progress.size(), 480u);
  EXPECT_EQ(progress.front(), "总识别列：479 当前识别：0");
  EXPECT_EQ(progress[250], "总识别列：479 当前识别：250");
  EXPECT_EQ(progress.back(), "总识别列：479 当前识别：479");
  // One pass before the scan, one per column.
  EXPECT_EQ(kit.events.passes, 481);
}

TEST_F(RecognitionRun, TheOverlaysAreHiddenBeforeTheFirstRead) {
  NewPicture(40, 30).Set(7, 7, kCurve);
  ReadyRegion(3, 4, 10, 5);
  view.picLeft.visible = true;
  kit.events.onPass = [this] {
    // The first pass comes before any column is read, so the overlays must already be hidden here,
    // or the scan could meet them instead of the picture.
    if (kit.events.passes == 1) {
      EXPECT_FALSE(view.shpRec.visible);
      EXPECT_FALSE(view.picLeft.visible);
      EXPECT_EQ(PixelReads(), 0);
    }
  };
  form.OnRecognise();
  // Shows that the scan really went on after the hook and found the pixel in column 7.
  EXPECT_EQ(form.RegionLeft, 7);
}

TEST_F(RecognitionRun, NothingFoundKeepsTheOldRegionAndRectangle) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "rectangle shown" : "rectangle hidden");
    // Both rounds share one kit, so the first round's refusal has to be dropped before the second
    // is compared.
    kit.messages.shown.clear();
    NewPicture(40, 30);
    ReadyRegion(3, 4, 10, 5);
    form.RegionReady = shown;
    view.shpRec.visible = shown;
    form.OnRecognise();
    EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("图中没有找到所选颜色的曲线")});
    // A failed scan hides the overlays on its way, so the earlier state must be put back: a shown
    // rectangle returns, and a hidden one is not brought up by the restoring.
    EXPECT_EQ(form.RegionReady, shown);
    ExpectRegion(3, 4, 10, 5);
    ExpectPlaced(view.shpRec, 3, 4, 10, 5);
    EXPECT_EQ(view.shpRec.visible, shown);
    // The progress captions have been replaced by the window's ordinary title.
    EXPECT_EQ(view.window.caption, "Vomlix V0.92");
  }
}

TEST_F(RecognitionRun, NothingFoundPutsShownHandlesBackWhereTheyWere) {
  NewPicture(40, 30);
  ReadyRegion(3, 4, 10, 5);
  ShowHandles();
  form.OnRecognise();
  EXPECT_EQ(kit.messages.shown.size(), 1u);
  EXPECT_TRUE(HandlesShown());
  // The stored places: nothing laid them around the rectangle.
  ExpectShownAt(view.picLeft, 360, 120, 1, 105);
  ExpectShownAt(view.picRight, 392, 120, 1, 105);
  ExpectShownAt(view.picUp, 200, 96, 137, 1);
  ExpectShownAt(view.picDown, 200, 240, 137, 1);
  EXPECT_EQ(form.RegionWidth, 10);
  EXPECT_EQ(view.window.caption, "Vomlix V0.92");
}

class EndingRecognition : public RecognitionRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingRecognition, DuringTheScanStopsItWithoutAMessage) {
  NewPicture(40, 30).Set(30, 5, kCurve);
  ChooseCurveColour();
  kit.events.onPass = [this] {
    // Pass 1 precedes the scan and each column has one, so pass 10 belongs to column 8, well
    // before the curve pixel in column 30. The handler is a member function pointer, hence the
    // call through form.
    if (kit.events.passes == 10) (form.*GetParam().handler)();
  };
  form.OnRecognise();
  EXPECT_TRUE(kit.messages.shown.empty());
  // No further pass follows the ending one, which shows that the loop stopped there instead of
  // running through the remaining columns.
  EXPECT_EQ(kit.events.passes, 10);
  EXPECT_FALSE(form.RegionReady);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_EQ(form.RegionWidth, 0);
}

INSTANTIATE_TEST_SUITE_P(ExitAndClose, EndingRecognition, ::testing::ValuesIn(kEndings),
                         EndingName);

}  // namespace
}  // namespace main_window_test
