/*
 * Calls the main window's mouse handlers directly and checks the swatch, the chosen colour, the
 * region and the controls drawn over the picture. While ColorChosen is false, a pointer move shows
 * the colour of the pixel under it in the swatch. A double-click then fixes that colour as
 * CurveColor and takes the whole visible picture as the region, and the right button clears both
 * choices. The tests play these steps in different orders and watch what each one leaves alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

// Red is in the lowest byte and blue in the third.
constexpr digitiser::ColourValue kRed = 0x000000FF;
constexpr digitiser::ColourValue kGreen = 0x0000FF00;
constexpr digitiser::ColourValue kBlue = 0x00FF0000;
constexpr digitiser::ColourValue kWhite = 0x00FFFFFF;

// The title card's size, with a few coloured pixels on row 20.
class MainWindowColourTest : public LoadedMainWindow {
 protected:
  void SetUp() override {
    auto picture = std::make_shared<fake::FakePicture>(479, 325);
    picture->Set(10, 20, kRed);
    picture->Set(11, 20, kGreen);
    picture->Set(12, 20, kBlue);
    // Put in place before the base SetUp runs, so that whatever happens there already meets this
    // picture.
    view.picBmp.SetPicture(picture);
    LoadedMainWindow::SetUp();
  }
};

// 10.5 goes to column 10 and 11.5 to column 12, while 20.5 goes to row 20. Rounding halves up
// would read row 21 instead, which is white throughout.
TEST_F(MainWindowColourTest, PointerMoveRoundsHalvesToEvenAndShowsThePixel) {
  struct Case {
    float x, y;
    digitiser::ColourValue expected;
  } cases[] = {
      {10.4f, 19.6f, kRed},  {10.5f, 20.0f, kRed},  {11.0f, 20.5f, kGreen},
      {11.5f, 20.0f, kBlue}, {12.5f, 20.0f, kBlue}, {12.0f, 20.5f, kBlue},
  };
  for (const Case& c : cases) {
    // Wiped for each case, so a colour left from the one before cannot pass as the answer.
    view.shpColor.colour = kWhite;
    form.OnPictureMouseMove(0, 0, c.x, c.y);
    EXPECT_EQ(view.shpColor.colour, c.expected) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowColourTest, PointerMoveRunsWithAButtonHeld) {
  form.OnPictureMouseMove(1, 0, 10, 20);
  EXPECT_EQ(view.shpColor.colour, kRed);
}

TEST_F(MainWindowColourTest, PointerMoveLeavesAChosenColourAlone) {
  form.ColorChosen = true;
  view.shpColor.colour = kWhite;
  form.OnPictureMouseMove(0, 0, 10, 20);
  EXPECT_EQ(view.shpColor.colour, kWhite);
}

TEST_F(MainWindowColourTest, OutsideTheVisibleAreaTheSwatchKeepsTheLastColour) {
  form.OnPictureMouseMove(0, 0, 10, 20);
  // Columns run from 0 to 478, so 479 is the first one outside on the right.
  for (float x : {-1.0f, 479.0f, 2000.0f}) {
    form.OnPictureMouseMove(1, 0, x, 20);
    EXPECT_EQ(view.shpColor.colour, kRed) << x;
  }
}

TEST_F(MainWindowColourTest, APositionThatCannotBeRoundedReadsNothing) {
  view.shpColor.colour = kWhite;
  // The cast holds as long as picBmp.reader is not set, since Pixels() then returns the box's own
  // counting reader.
  const long readsBefore = static_cast<const fake::FakePixels&>(view.picBmp.Pixels()).reads;
  // 3e9 is finite but above 2147483647, the largest 32-bit column or row.
  for (float y :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e9f}) {
    form.OnPictureMouseMove(0, 0, 10, y);
  }
  EXPECT_EQ(view.shpColor.colour, kWhite);
  // Reads outside the box are counted too, so an unchanged count means that none was even tried.
  EXPECT_EQ(static_cast<const fake::FakePixels&>(view.picBmp.Pixels()).reads, readsBefore);
}

TEST_F(MainWindowColourTest, DoubleClickChoosesTheSwatchColourAndTheWholePicture) {
  form.OnPictureMouseMove(0, 0, 11, 20);
  // Compared as a difference, because setting up the window may have repainted already.
  const int repaints = view.picBmp.repaints;
  form.OnPictureDoubleClick();
  EXPECT_EQ(form.CurveColor, kGreen);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_TRUE(form.RegionReady);
  ExpectRegion(0, 0, 479, 325);
  ExpectShownAt(view.shpRec, 0, 0, 479, 325);
  EXPECT_EQ(view.picBmp.repaints, repaints + 1);
  EXPECT_EQ(view.window.caption, "默认区域长：479 宽：325");
  EXPECT_EQ(view.shpColor.colour, kGreen);
}

TEST_F(MainWindowColourTest, SecondDoubleClickKeepsTheColourAndRestoresTheWholeArea) {
  form.OnPictureMouseMove(0, 0, 10, 20);
  form.OnPictureDoubleClick();
  form.OnPictureMouseMove(0, 0, 12, 20);  // ignored: a colour is chosen
  // Moved by hand, so the whole area seen afterwards must come from the second double-click.
  Place(view.shpRec, 30, 40, 50, 60);
  form.OnPictureDoubleClick();
  EXPECT_EQ(form.CurveColor, kRed);
  EXPECT_EQ(view.shpRec.left, 0);
  EXPECT_EQ(view.shpRec.width, 479);
  EXPECT_EQ(form.RegionHeight, 325);
}

TEST_F(MainWindowColourTest, DoubleClickLeavesTheHandlesWhereTheyWere) {
  // An unusual place and a visible strip, so that any change made by the double-click would show.
  Place(view.picUp, 30, 39, 50, 1);
  view.picUp.visible = true;
  form.OnPictureDoubleClick();
  EXPECT_TRUE(view.picUp.visible);
  EXPECT_EQ(view.picUp.left, 30);
  EXPECT_EQ(view.picUp.top, 39);
  EXPECT_EQ(view.picUp.width, 50);
  EXPECT_FALSE(view.picDown.visible);  // hidden by the Load, still hidden
}

TEST_F(MainWindowColourTest, AfterAClampTheDefaultRegionIsThePartShown) {
  kit.pictures.files["/p/wide.bmp"] = std::make_shared<fake::FakePicture>(2000, 1000);
  kit.fileDialogs.answers.push_back("/p/wide.bmp");
  form.OnOpen();
  form.OnPictureDoubleClick();
  // 12000 - 555 twips wide, 9000 - 1420 high (to whole pixels), less the border.
  EXPECT_EQ(form.RegionWidth, 763 - 2);
  // The picture has 2000 by 1000 pixels, but the region follows the box: 11445 / 15 = 763 and 7580
  // / 15 = 505 after rounding, each less 2 for the border.
  EXPECT_EQ(form.RegionHeight, 505 - 2);
  EXPECT_EQ(view.window.caption, "默认区域长：761 宽：503");
}

TEST_F(MainWindowColourTest, OnlyTheRightButtonAloneResets) {
  form.OnPictureDoubleClick();
  view.picLeft.visible = true;
  // The values are sums of button bits. 3 and 6 contain the right button's 2 together with another
  // button, so a handler that only tests that bit would fail here.
  for (int button : {0, 1, 3, 4, 6}) {
    form.OnPictureMouseDown(button, 0, 10, 20);
    EXPECT_TRUE(form.ColorChosen) << button;
    EXPECT_TRUE(form.RegionReady) << button;
    EXPECT_TRUE(view.shpRec.visible) << button;
    EXPECT_TRUE(view.picLeft.visible) << button;
  }
  form.OnPictureMouseDown(2, 0, 10, 20);
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(form.RegionReady);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_FALSE(view.picLeft.visible);
}

TEST_F(MainWindowColourTest, ResetWhenNothingWasChosenStillHidesAndRestores) {
  for (fake::FakePictureControl* control :
       {&view.shpRec, &view.picLeft, &view.picRight, &view.picUp, &view.picDown}) {
    control->visible = true;
  }
  // This and the next lines set up values that differ from the defaults, to tell what a reset
  // restores from what it leaves.
  view.window.SetCaption("曲线区域长：5 宽：6");
  form.RegionWidth = 17;
  form.CurveColor = kBlue;
  view.shpColor.colour = kGreen;
  const int repaints = view.picBmp.repaints;

  form.OnPictureMouseDown(2, 0, 0, 0);

  for (fake::FakePictureControl* control :
       {&view.shpRec, &view.picLeft, &view.picRight, &view.picUp, &view.picDown}) {
    EXPECT_FALSE(control->visible);
  }
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(form.RegionReady);
  EXPECT_EQ(view.window.caption, "Vomlix V0.92");
  EXPECT_EQ(view.picBmp.repaints, repaints + 1);
  // The old width, curve colour and swatch survive a reset, so it is RegionReady and ColorChosen
  // that tell whether a choice stands.
  EXPECT_EQ(form.RegionWidth, 17);
  EXPECT_EQ(form.CurveColor, kBlue);
  EXPECT_EQ(view.shpColor.colour, kGreen);
}

TEST_F(MainWindowColourTest, AfterAResetThePointerPreviewRunsAgain) {
  form.OnPictureDoubleClick();
  form.OnPictureMouseDown(2, 0, 0, 0);
  form.OnPictureMouseMove(0, 0, 12, 20);
  // Blue can only come from the move after the reset, as the double-click had stopped the preview.
  EXPECT_EQ(view.shpColor.colour, kBlue);
}

}  // namespace
}  // namespace main_window_test
