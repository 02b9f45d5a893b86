#include <cmath>

#include "ui/main_window/ControlAxis.h"
#include "ui/main_window/MainWindow.h"

namespace ui {

// A refused step is skipped and the next one runs; the handles, the region and
// the caption then follow whatever the rectangle became.
void MainWindow::OnHandleDrag(RegionEdge edge, int button, int, float x, float y) {
  constexpr int kLeftButtonOnly = 1;
  if (button != kLeftButtonOnly) return;

  const bool vertical = edge == RegionEdge::Top || edge == RegionEdge::Bottom;
  // The pointer's distance from the handle across the edge.
  const float offset = vertical ? y : x;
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
