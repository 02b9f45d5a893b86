/*
 * Checks what constructing the main window's logic leaves untouched, what OnLoad sets up and what
 * OnUnload closes. The fixture does not call OnLoad itself, so each test can change the screen,
 * the handles or the flags first.
 */
#include <gtest/gtest.h>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

using fake::kTwipsPerPixel;

class MainWindowLoadTest : public MainWindowHarness {};

TEST_F(MainWindowLoadTest, MakingTheLogicLoadsNoDialogAndLeavesTheWindowAlone) {
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
  EXPECT_FALSE(form.AboutDialog().IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, 0);
  EXPECT_EQ(kit.aboutBoxes.created, 0);
  EXPECT_TRUE(view.window.captions.empty());
  EXPECT_EQ(view.window.width, 7680);  // as the fake stores it
  EXPECT_EQ(view.picBmp.repaints, 0);
  EXPECT_TRUE(kit.messages.shown.empty());
}

// The sums are 7770 by 5925 twips, at 15 twips to the pixel. On a screen of 12000 by 9000 this
// gives a left of 2115 and a top of 1537.5.
TEST_F(MainWindowLoadTest, SizesTheWindowAroundTheTitleCardAndCentresItUnrounded) {
  form.OnLoad();
  // 120 + 7215 + 135 + 300 twips wide, 4905 + 120 + 900 high.
  EXPECT_FLOAT_EQ(view.window.width / kTwipsPerPixel, 518);
  EXPECT_FLOAT_EQ(view.window.height / kTwipsPerPixel, 395);
  EXPECT_FLOAT_EQ(view.window.left / kTwipsPerPixel, 141);
  EXPECT_EQ(view.window.top, 1537.5f);  // 102.5 pixels: the half is kept
}

// The results are negative, -885 and -712.5: the window hangs over the screen evenly on both
// sides.
TEST_F(MainWindowLoadTest, CentresWithoutClampingOnAScreenSmallerThanTheWindow) {
  kit.screen.widthPixels = 400;
  kit.screen.heightPixels = 300;
  form.OnLoad();
  EXPECT_EQ(view.window.left, (6000.0f - 7770.0f) / 2);
  EXPECT_EQ(view.window.top, (4500.0f - 5925.0f) / 2);
}

// The position must come from the size read back after setting it. With 9000 by 6000 both
// coordinates are 1500; the size asked for would give 2115 and 1537.5.
TEST(MainWindowLoadReadBack, CentresOnTheSizeTheWindowTook) {
  MainWindowWithMinimum view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  ui::MainWindow form(view, kit.toolkit, settings);
  form.OnLoad();
  EXPECT_EQ(view.minimumWindow.left, (12000.0f - 9000.0f) / 2);
  EXPECT_EQ(view.minimumWindow.top, (9000.0f - 6000.0f) / 2);
}

TEST_F(MainWindowLoadTest, HidesTheHandlesClearsTheFlagsAndStoresTheCaptionText) {
  // Handles and flags are set beforehand, since otherwise clearing them would not show.
  ShowHandles();
  form.ColorChosen = true;
  form.RegionReady = true;
  form.OnLoad();
  EXPECT_FALSE(AnyHandleShown());
  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(form.RegionReady);
  EXPECT_EQ(form.MainCaption, "Vomlix V0.92");
  // Loading only keeps the text in MainCaption; the window's own caption is not set.
  EXPECT_TRUE(view.window.captions.empty());
}

TEST_F(MainWindowLoadTest, LeavesTheSwatchAndTheRectangleAsStored) {
  form.OnLoad();
  EXPECT_EQ(view.shpColor.height, 4935);  // 30 twips more than the picture box
  EXPECT_EQ(view.shpColor.left, 7440);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_EQ(form.RegionWidth, 0);
  EXPECT_EQ(form.CurveColor, 0u);
}

TEST_F(MainWindowLoadTest, UnloadClosesTheAboutBoxAndStopsRunningLoops) {
  form.OnLoad();
  form.AboutDialog().Show();
  form.OnUnload();
  EXPECT_FALSE(form.AboutDialog().IsLoaded());
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
  EXPECT_TRUE(form.Ending());
}

TEST_F(MainWindowLoadTest, UnloadClosesTheParameterDialogAndCreatesNothingThatWasNotOpen) {
  form.OnLoad();
  form.ParamDialog().Show();
  // Taken after Show, so the comparison below counts only dialogs that the unloading itself would
  // create.
  const int dialogsMade = kit.paramDialogs.created;
  form.OnUnload();
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, dialogsMade);
  EXPECT_EQ(kit.aboutBoxes.created, 0);
}

}  // namespace
}  // namespace main_window_test
