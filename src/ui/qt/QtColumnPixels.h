#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>

#include "digitiser/Colour.h"

namespace ui::qt {

// A pixel of a Format_RGB32 image (0xFFRRGGBB) as a colour value.
inline digitiser::ColourValue ColourOfRgb32(std::uint32_t pixel) {
  return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

// The picture's top-left part over the background, as colour values column by
// column, so that a column is one run of memory.
class QtColumnPixels {
 public:
  // `picture` is in Format_RGB32, or null for the background alone. False when
  // there is no memory for the copy; it is then empty.
  bool Build(const QImage* picture, QSize size, digitiser::ColourValue background);
  void Release();
  bool Empty() const { return !pixels_; }
  QSize Size() const { return size_; }

  // The first row in [first, last], both inside the copy, that holds `colour`.
  std::optional<std::int32_t> Find(digitiser::ColourValue colour, std::int32_t column,
                                   std::int32_t first, std::int32_t last) const;

 private:
  std::uint32_t* Column(int x) const { return pixels_.get() + std::size_t(x) * size_.height(); }
  void Fill(const QImage* picture, digitiser::ColourValue background);

  struct Free {
    void operator()(std::uint32_t* pixels) const;
  };
  std::unique_ptr<std::uint32_t[], Free> pixels_;
  QSize size_{0, 0};
};

}  // namespace ui::qt
