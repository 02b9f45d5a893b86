#pragma once

class QImage;

namespace ui::qt {

// Something drawn over the picture box's picture, into the buffer it displays.
class QtOverlay {
 public:
  virtual ~QtOverlay() = default;
  // `composed` is in QImage::Format_RGBX8888, the size of the box's inner area.
  virtual void DrawInto(QImage& composed) const = 0;
};

}  // namespace ui::qt
