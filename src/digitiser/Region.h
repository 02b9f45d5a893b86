#pragma once

#include <cstdint>

namespace digitiser {

// Picture pixels; scans run from left to left + width and top to top + height,
// both ends included.
struct Region {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace digitiser
