/*
 * Checks how the four handles are placed around the selection rectangle and how the region numbers
 * and the caption follow from it. Each test puts the rectangle somewhere, triggers the placement
 * through a drag of no distance and reads the results from the fake controls. The placement runs
 * in a fixed order: left, right, top and bottom handle, then the region fields, then the caption.
 * The failure tests rely on that order, since an error at one step leaves the later ones undone.
 */
#include <gtest/gtest.h>

#include <string>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

// The handles are laid out again by a left-button move of no distance on the
// bottom handle: it changes no edge and then runs the placement.
class MainWindowRegionTest : public LoadedMainWindow {
 protected:
  void LayOutHandles() { form.OnHandleDrag(ui::RegionEdge::Bottom, 1, 0, 0, 0); }
};

// The member order matches the arguments of Place and ExpectShownAt, and the brace lists of the
// cases depend on it.
struct Box {
  float left, top, width, height;
};

void ExpectShownAtBox(const fake::FakePictureControl& handle, const Box& box) {
  ExpectShownAt(handle, box.left, box.top, box.width, box.height);
}

TEST_F(MainWindowRegionTest, LaysTheHandlesOutsideTheRectangleAndTakesItAsTheRegion) {
  // Handles are one unit thick and touch the rectangle from outside: left - 1, left + width, top -
  // 1 and top + height. For {10, 20, 100, 50} this gives 9, 110, 19 and 70. Nothing is clamped to
  // the picture, so -1 is a valid place.
  const struct {
    const char* what;
    Box rectangle, left, right, up, down;
    const char* caption;
  } cases[] = {
      {"inside the picture",
       {10, 20, 100, 50},
       {9, 20, 1, 50},
       {110, 20, 1, 50},
       {10, 19, 100, 1},
       {10, 70, 100, 1},
       "曲线区域长：100 宽：50"},
      {"the whole picture: the handles lie outside it",
       {0, 0, 479, 325},
       {-1, 0, 1, 325},
       {479, 0, 1, 325},
       {0, -1, 479, 1},
       {0, 325, 479, 1},
       "曲线区域长：479 宽：325"},
      {"no width: the side handles side by side",
       {40, 20, 0, 50},
       {39, 20, 1, 50},
       {40, 20, 1, 50},
       {40, 19, 0, 1},
       {40, 70, 0, 1},
       "曲线区域长：0 宽：50"},
      {"no height: the bottom handle below the top one",
       {10, 30, 100, 0},
       {9, 30, 1, 0},
       {110, 30, 1, 0},
       {10, 29, 100, 1},
       {10, 30, 100, 1},
       "曲线区域长：100 宽：0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Box& r = c.rectangle;
    Place(view.shpRec, r.left, r.top, r.width, r.height);
    LayOutHandles();
    ExpectShownAtBox(view.picLeft, c.left);
    ExpectShownAtBox(view.picRight, c.right);
    ExpectShownAtBox(view.picUp, c.up);
    ExpectShownAtBox(view.picDown, c.down);
    // The rectangles here hold whole numbers, so the casts lose nothing; rounding has its own
    // test.
    ExpectRegion(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
                 static_cast<int>(r.height));
    EXPECT_EQ(view.window.caption, c.caption);
  }
}

TEST_F(MainWindowRegionTest, HalfwayValuesGoToTheEvenNeighbourWhileTheCaptionShowsThem) {
  Place(view.shpRec, -2.5f, 3.5f, 100.5f, 51.5f);
  LayOutHandles();
  // Halves round to the even neighbour: -2.5 to -2, 3.5 to 4, 100.5 to 100 and 51.5 to 52. The
  // caption and the handles use the unrounded values, so the right handle stands at -2.5 + 100.5 =
  // 98.
  ExpectRegion(-2, 4, 100, 52);
  EXPECT_EQ(view.window.caption, "曲线区域长：100.5 宽：51.5");
  ExpectShownAt(view.picLeft, -3.5f, 3.5f, 1, 51.5f);
  ExpectShownAt(view.picRight, 98, 3.5f, 1, 51.5f);
}

TEST_F(MainWindowRegionTest, TheCaptionUsesTheUsersDecimalSeparator) {
  kit.program.separator = ",";
  Place(view.shpRec, 0, 0, 12.5f, 7);
  LayOutHandles();
  EXPECT_EQ(view.window.caption, "曲线区域长：12,5 宽：7");
}

TEST_F(MainWindowRegionTest, ARefusedSetLeavesTheRestUndone) {
  Place(view.shpRec, 10, 20, 100, 50);
  // Values unlike the rectangle's, so that any field written after the refusal would show.
  form.RegionLeft = 1;
  form.RegionTop = 2;
  form.RegionWidth = 3;
  form.RegionHeight = 4;
  view.window.SetCaption("before");
  // The top handle is third in the order: the two side handles are finished by then, and
  // everything after it must stay as it was.
  view.picUp.refuseEverySet = true;

  LayOutHandles();

  ExpectShownAt(view.picLeft, 9, 20, 1, 50);
  ExpectShownAt(view.picRight, 110, 20, 1, 50);
  EXPECT_FALSE(view.picUp.visible);
  EXPECT_FALSE(view.picDown.visible);
  EXPECT_EQ(view.picDown.left, 200);  // its stored place
  ExpectRegion(1, 2, 3, 4);
  EXPECT_EQ(view.window.caption, "before");
}

TEST_F(MainWindowRegionTest, ASumBeyondSinglePrecisionEndsThePlacementAtThatHandle) {
  // 3e38 fits a float, but left + width is 6e38, above the largest float of about 3.4e38. The left
  // handle needs only left - 1 and still succeeds.
  Place(view.shpRec, 3e38f, 20, 3e38f, 50);
  form.RegionTop = 7;
  LayOutHandles();
  EXPECT_TRUE(view.picLeft.visible);
  EXPECT_EQ(view.picRight.top, 20);  // set before the sum overflowed
  EXPECT_EQ(view.picRight.height, 50);
  // Still its stored place, because the failing sum was to become this value.
  EXPECT_EQ(view.picRight.left, 392);
  EXPECT_FALSE(view.picRight.visible);
  EXPECT_FALSE(view.picUp.visible);
  EXPECT_EQ(form.RegionTop, 7);
}

TEST_F(MainWindowRegionTest, ARegionValueOutsideTheIntegerRangeStopsBeforeTheNextField) {
  // 3e9 is a fine float but exceeds the 32-bit maximum of 2147483647, so the failure comes only
  // when the region fields are filled, after the handles.
  Place(view.shpRec, 3e9f, 20, 100, 50);
  form.RegionWidth = 3;
  view.window.SetCaption("before");
  LayOutHandles();
  EXPECT_TRUE(view.picDown.visible);  // every handle was placed first
  EXPECT_EQ(form.RegionTop, 20);      // stored before the left failed
  EXPECT_EQ(form.RegionWidth, 3);
  EXPECT_EQ(view.window.caption, "before");
}

TEST_F(MainWindowRegionTest, AHiddenRectangleStaysHiddenWithItsHandlesShown) {
  Place(view.shpRec, 10, 20, 100, 50);
  view.shpRec.visible = false;
  form.RegionReady = false;
  // The placement reads the rectangle's position but changes neither its visibility nor
  // RegionReady.
  LayOutHandles();
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_TRUE(view.picRight.visible);
  EXPECT_FALSE(form.RegionReady);
}

}  // namespace
}  // namespace main_window_test
