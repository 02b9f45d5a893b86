#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

// One handle: the edge it drags, and the rectangle's position and size along
// the direction it drags.
struct Handle {
  const char* name;
  ui::RegionEdge edge;
  bool vertical;  // drags with Y, the top and the height
  bool nearEdge;  // top or left: moves the edge the rectangle's position stands on
};

const Handle kHandles[] = {
    {"picUp", ui::RegionEdge::Top, true, true},
    {"picDown", ui::RegionEdge::Bottom, true, false},
    {"picLeft", ui::RegionEdge::Left, false, true},
    {"picRight", ui::RegionEdge::Right, false, false},
};

class MainWindowDragsTest : public LoadedMainWindow {
 protected:
  static constexpr float kStart = 40;

  // A rectangle at 40, 40 with `size` along the handle's direction and 30 across.
  void PlaceRectangle(const Handle& handle, float size) {
    if (handle.vertical) {
      Place(view.shpRec, kStart, kStart, 30, size);
    } else {
      Place(view.shpRec, kStart, kStart, size, 30);
    }
  }

  // The other coordinate carries a value that must be ignored.
  void Move(const Handle& handle, int button, float offset) {
    if (handle.vertical) {
      form.OnHandleDrag(handle.edge, button, 0, 7, offset);
    } else {
      form.OnHandleDrag(handle.edge, button, 0, offset, 7);
    }
  }

  float Position(const Handle& handle) const {
    return handle.vertical ? view.shpRec.top : view.shpRec.left;
  }
  float Size(const Handle& handle) const {
    return handle.vertical ? view.shpRec.height : view.shpRec.width;
  }
  float Across(const Handle& handle) const {
    return handle.vertical ? view.shpRec.width : view.shpRec.height;
  }
  int RegionSize(const Handle& handle) const {
    return handle.vertical ? form.RegionHeight : form.RegionWidth;
  }
  int RegionPosition(const Handle& handle) const {
    return handle.vertical ? form.RegionTop : form.RegionLeft;
  }
};

struct DragCase {
  float sizeBefore;
  float offset;
  float sizeAfter;
  float positionShift;
};

// Top and left: the size shrinks by the offset; the edge follows while the
// size stays above one pixel; a refused size still lets the edge move.
const std::vector<DragCase> kNearEdgeCases = {
    {10, -3, 13, -3}, {10, 8, 2, 8}, {10, 9, 1, 0}, {10, 10, 0, 0}, {10, 15, 10, 15},
    {10, 0, 10, 0},   {1, 2, 1, 0},  {0, -1, 1, 0}, {0, -2, 2, -2},
};

// Bottom and right: only the size changes, never below 0.
const std::vector<DragCase> kFarEdgeCases = {
    {10, -10, 0, 0},
    {10, -11, 10, 0},
    {10, 5, 15, 0},
    {10, 0, 10, 0},
};

TEST_F(MainWindowDragsTest, EachHandleMovesItsEdgeAndTheRegionFollows) {
  for (const Handle& handle : kHandles) {
    const auto& cases = handle.nearEdge ? kNearEdgeCases : kFarEdgeCases;
    for (const DragCase& c : cases) {
      SCOPED_TRACE(std::string(handle.name) + " size " + std::to_string(c.sizeBefore) + " offset " +
                   std::to_string(c.offset));
      PlaceRectangle(handle, c.sizeBefore);
      Move(handle, 1, c.offset);
      EXPECT_EQ(Size(handle), c.sizeAfter);
      EXPECT_EQ(Position(handle), kStart + c.positionShift);
      EXPECT_EQ(Across(handle), 30);
      EXPECT_EQ(RegionSize(handle), static_cast<int>(c.sizeAfter));
      EXPECT_EQ(RegionPosition(handle), static_cast<int>(kStart + c.positionShift));
      EXPECT_TRUE(HandlesShown());
    }
  }
}

TEST_F(MainWindowDragsTest, TheDraggedHandleLandsOnThePointer) {
  Place(view.shpRec, 10, 20, 100, 50);
  form.OnHandleDrag(ui::RegionEdge::Top, 1, 0, 0, 0);   // lays picUp at row 19
  form.OnHandleDrag(ui::RegionEdge::Top, 1, 0, 0, -6);  // the pointer at row 13
  EXPECT_EQ(view.picUp.top, 13);
  EXPECT_EQ(view.shpRec.top, 14);
  EXPECT_EQ(view.window.caption, "曲线区域长：100 宽：56");
}

TEST_F(MainWindowDragsTest, TopAndLeftMayGoPastThePictureEdge) {
  Place(view.shpRec, 1, 2, 100, 50);
  form.OnHandleDrag(ui::RegionEdge::Top, 1, 0, 0, -5);
  form.OnHandleDrag(ui::RegionEdge::Left, 1, 0, -4, 0);
  ExpectRegion(-3, -3, 104, 55);
}

TEST_F(MainWindowDragsTest, AnyButtonsButTheLeftAloneChangeNothing) {
  view.window.SetCaption("before");
  for (const Handle& handle : kHandles) {
    for (int button : {0, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::string(handle.name) + " button " + std::to_string(button));
      PlaceRectangle(handle, 10);
      Move(handle, button, 3);
      EXPECT_EQ(Size(handle), 10);
      EXPECT_EQ(Position(handle), kStart);
      EXPECT_FALSE(AnyHandleShown());
      EXPECT_EQ(form.RegionWidth, 0);
      EXPECT_EQ(view.window.caption, "before");
    }
  }
}

TEST_F(MainWindowDragsTest, ADragChangesNeitherTheFlagsNorTheColour) {
  form.ColorChosen = true;
  form.RegionReady = true;
  form.CurveColor = 0x123456;
  Place(view.shpRec, 10, 20, 100, 50);
  form.OnHandleDrag(ui::RegionEdge::Right, 1, 0, 5, 0);
  EXPECT_TRUE(form.ColorChosen);
  EXPECT_TRUE(form.RegionReady);
  EXPECT_EQ(form.CurveColor, 0x123456u);
  EXPECT_EQ(form.RegionWidth, 105);
}

}  // namespace
}  // namespace main_window_test
