#pragma once

// Reads the fake main window's picture box as it shows: the picture with the
// visible rectangle's border and handles drawn over it, as the real box composes
// them. The fake's own reader sees the picture alone; set this one as the box's
// `reader` to read what is shown.

#include <cmath>
#include <cstdint>
#include <utility>

#include "digitiser/PixelReader.h"
#include "fake/FakeToolkit.h"
#include "ui/toolkit/MainWindowView.h"

namespace shown_pixels {

// The overlays are drawn in the window's text colour.
inline constexpr digitiser::ColourValue kOverlayColour = 0x00000000;

struct PixelSpan {
  std::int32_t first, last;  // both included; empty when last < first
  bool Holds(std::int32_t value) const { return first <= value && value <= last; }
};

inline PixelSpan Span(float start, float size) {
  const auto first = static_cast<std::int32_t>(std::lround(start));
  return {first, first + static_cast<std::int32_t>(std::lround(size)) - 1};
}

class ShownPixels : public digitiser::PixelReader {
 public:
  explicit ShownPixels(const fake::FakeMainWindow& view) : view_(view), picture_(view.picBmp) {}

  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    const digitiser::ColourValue picture = picture_.PixelAt(column, row);
    if (picture == digitiser::kNoColour) return picture;
    for (const fake::FakePictureControl* handle :
         {&view_.picLeft, &view_.picRight, &view_.picUp, &view_.picDown}) {
      if (handle->visible && Covers(*handle, column, row)) return kOverlayColour;
    }
    if (view_.shpRec.visible && OnBorder(view_.shpRec, column, row)) return kOverlayColour;
    return picture;
  }

 private:
  static bool Covers(const fake::FakePictureControl& control, std::int32_t column,
                     std::int32_t row) {
    return Span(control.left, control.width).Holds(column) &&
           Span(control.top, control.height).Holds(row);
  }
  static bool OnBorder(const fake::FakePictureControl& control, std::int32_t column,
                       std::int32_t row) {
    const PixelSpan columns = Span(control.left, control.width);
    const PixelSpan rows = Span(control.top, control.height);
    if (!columns.Holds(column) || !rows.Holds(row)) return false;
    return column == columns.first || column == columns.last || row == rows.first ||
           row == rows.last;
  }

  const fake::FakeMainWindow& view_;
  fake::FakePixels picture_;
};

}  // namespace shown_pixels
