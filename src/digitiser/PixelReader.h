#pragma once

#include <cstdint>

#include "digitiser/Colour.h"

namespace digitiser {

// The colour shown at a column and row of the picture box, kNoColour outside
// its visible area.
class PixelReader {
 public:
  virtual ~PixelReader() = default;
  virtual ColourValue PixelAt(std::int32_t column, std::int32_t row) const = 0;
};

}  // namespace digitiser
