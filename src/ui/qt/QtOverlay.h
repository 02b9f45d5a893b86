#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace ui::qt {

// A block of pixels that an overlay colours, in pixels of the picture box's inner
// area: all of them, or (dotted) every other one counted from `dotOrigin`.
struct OverlayStroke {
  QRect pixels;
  bool dotted = false;
  QPoint dotOrigin;

  bool Colours(int x, int y) const {
    return !dotted || ((x - dotOrigin.x()) + (y - dotOrigin.y())) % 2 == 0;
  }
  friend bool operator==(const OverlayStroke& a, const OverlayStroke& b) {
    return a.pixels == b.pixels && a.dotted == b.dotted && a.dotOrigin == b.dotOrigin;
  }
};

// Something the picture box shows over its picture, in the window's text colour.
class QtOverlay {
 public:
  virtual ~QtOverlay() = default;
  // What it colours now; nothing while hidden.
  virtual std::vector<OverlayStroke> Strokes() const = 0;
};

}  // namespace ui::qt
