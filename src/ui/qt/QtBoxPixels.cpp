#include "ui/qt/QtBoxPixels.h"

#include <QtEndian>

#include "ui/qt/QtPictureBox.h"

namespace ui::qt {

digitiser::ColourValue QtBoxPixels::PixelAt(std::int32_t column, std::int32_t row) const {
  // Fetched per call: a new picture or overlay may have come since the last read.
  const QtPictureBox::ComposedPixels& pixels = box_.Composed();
  if (column < 0 || row < 0 || column >= pixels.width || row >= pixels.height) {
    return digitiser::kNoColour;
  }
  // Format_RGBX8888 keeps the bytes R, G, B, X: read little-endian, red is lowest.
  const std::uint32_t stored = pixels.bits[static_cast<qsizetype>(row) * pixels.stride + column];
  return qFromLittleEndian(stored) & 0x00FFFFFFu;
}

}  // namespace ui::qt
