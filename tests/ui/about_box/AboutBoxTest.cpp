/*
 * Takes the about box through loading, showing, moving and unloading on the fake toolkit. The
 * tests reach the view through the factory's last pointer, which dangles once the box unloads, so
 * they fetch it again after a new load.
 */
#include <gtest/gtest.h>

#include "fake/FakeToolkit.h"
#include "ui/about_box/AboutBox.h"

namespace {

// Screen 12000 by 9000 twips; the fake box's outer size is 4485 by 1950.
constexpr float kCentredLeft = (12000.0f - 4485.0f) / 2.0f;
// The two come to 3757.5 and 3525 twips.
constexpr float kCentredTop = (9000.0f - 1950.0f) / 2.0f;

class AboutBoxTest : public ::testing::Test {
 protected:
  fake::FakeToolkit kit;
  // Built from members of kit, so it must be declared after it; it is also destroyed before it.
  ui::AboutBox box{kit.aboutBoxes, kit.screen};
};

TEST_F(AboutBoxTest, ShowingLoadsItCentredAndOnTop) {
  EXPECT_FALSE(box.IsLoaded());
  box.Show();
  ASSERT_TRUE(box.IsLoaded());
  fake::FakeAboutBox& view = *kit.aboutBoxes.last;
  EXPECT_EQ(view.showings, 1);
  EXPECT_FLOAT_EQ(view.left, kCentredLeft);
  EXPECT_FLOAT_EQ(view.top, kCentredTop);
  EXPECT_TRUE(view.onTop);
}

TEST_F(AboutBoxTest, ASecondShowingBringsTheSameBoxBackWhereTheUserPutIt) {
  box.Show();
  fake::FakeAboutBox& view = *kit.aboutBoxes.last;
  view.left = 300;
  view.top = 400;
  // Cleared so that a true at the end can only come from the second showing.
  view.onTop = false;
  box.Show();
  EXPECT_EQ(kit.aboutBoxes.created, 1);
  EXPECT_EQ(view.showings, 2);
  EXPECT_EQ(view.left, 300);
  EXPECT_EQ(view.top, 400);
  EXPECT_TRUE(view.onTop);  // its Activate ran again
}

TEST_F(AboutBoxTest, OkAndTheCloseButtonUnloadItAndTheNextShowingCentresAgain) {
  for (bool byCloseButton : {false, true}) {
    SCOPED_TRACE(byCloseButton ? "close button" : "OK");
    box.Show();
    fake::FakeAboutBox& view = *kit.aboutBoxes.last;
    view.left = 300;
    if (byCloseButton) {
      view.events.OnClose();
    } else {
      view.events.OnOk();
    }
    // The view is gone from here on; what follows goes through kit.aboutBoxes.last again.
    EXPECT_FALSE(box.IsLoaded());
    box.Show();
    EXPECT_FLOAT_EQ(kit.aboutBoxes.last->left, kCentredLeft);
    box.Close();
  }
  // Two rounds with two loads each.
  EXPECT_EQ(kit.aboutBoxes.created, 4);
}

TEST_F(AboutBoxTest, ClosingWhatIsNotLoadedCreatesNothing) {
  box.Close();
  EXPECT_FALSE(box.IsLoaded());
  EXPECT_EQ(kit.aboutBoxes.created, 0);
}

}  // namespace
