#pragma once

#include <cstdint>
#include <optional>

#include "digitiser/Colour.h"

namespace digitiser {

// The colour shown at a column and row of the picture box, kNoColour outside
// its visible area.
class PixelReader {
 public:
  virtual ~PixelReader() = default;
  virtual ColourValue PixelAt(std::int32_t column, std::int32_t row) const = 0;

  // The topmost row in [top, bottom] (both included; empty when top > bottom)
  // whose PixelAt(column, row) equals `colour`. The scans ask once per column,
  // so a reader over a buffer can search it without a virtual call per pixel;
  // an override must agree with PixelAt, kNoColour outside included. The
  // default asks PixelAt row by row.
  virtual std::optional<std::int32_t> FirstRowOf(ColourValue colour, std::int32_t column,
                                                 std::int32_t top, std::int32_t bottom) const;
};

}  // namespace digitiser
