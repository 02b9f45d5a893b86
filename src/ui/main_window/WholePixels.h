#pragma once

#include <cstdint>

#include "digitiser/Rounding.h"

namespace ui {

// A size the toolkit reports in whole pixels (the picture box's inner size), as
// an integer. Such a size is always finite and far inside the 32-bit range.
inline std::int32_t WholePixels(float pixels) {
  return digitiser::RoundToInt32(pixels).value_or(0);
}

}  // namespace ui
