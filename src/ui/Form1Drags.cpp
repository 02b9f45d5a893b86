#include <cmath>

#include "ui/ControlAxis.h"
#include "ui/Form1.h"

namespace ui {

void Form1::OnPicUpMouseMove(int button, int, float, float y) {
  DragRegionEdge(RegionEdge::Top, button, y);
}

void Form1::OnPicDownMouseMove(int button, int, float, float y) {
  DragRegionEdge(RegionEdge::Bottom, button, y);
}

void Form1::OnPicLeftMouseMove(int button, int, float x, float) {
  DragRegionEdge(RegionEdge::Left, button, x);
}

void Form1::OnPicRightMouseMove(int button, int, float x, float) {
  DragRegionEdge(RegionEdge::Right, button, x);
}

// A refused step is skipped and the next one runs; the handles, the region and
// the caption then follow whatever the rectangle became.
void Form1::DragRegionEdge(RegionEdge edge, int button, float offset) {
  constexpr int kLeftButtonOnly = 1;
  if (button != kLeftButtonOnly) return;

  const bool vertical = edge == RegionEdge::Top || edge == RegionEdge::Bottom;
  const ControlAxis& axis = vertical ? ControlAxis::Vertical() : ControlAxis::Horizontal();
  PictureControl& shpRec = view_.ShpRec();

  if (edge == RegionEdge::Top || edge == RegionEdge::Left) {
    axis.SetSize(shpRec, axis.Size(shpRec) - offset);
    // While the size stays above one pixel the near edge follows the pointer;
    // below that the far edge moves instead.
    constexpr float kGuard = 1.0f;
    if (axis.Size(shpRec) > kGuard) {
      const float position = axis.Position(shpRec) + offset;
      if (std::isfinite(position)) axis.SetPosition(shpRec, position);
    }
  } else {
    axis.SetSize(shpRec, axis.Size(shpRec) + offset);
  }

  UpdateRegionHandles();
}

}  // namespace ui
