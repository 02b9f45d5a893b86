#pragma once

#include "digitiser/PixelReader.h"

namespace ui::qt {

class QtPictureBox;

// Reads the picture box's composed buffer directly: what the box shows, overlays
// included, whatever lies over the window on screen.
class QtBoxPixels : public digitiser::PixelReader {
 public:
  explicit QtBoxPixels(const QtPictureBox& box) : box_(box) {}
  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override;

 private:
  const QtPictureBox& box_;
};

}  // namespace ui::qt
