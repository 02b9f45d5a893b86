/*
 * Finds a colour's topmost row in one column by probing PixelAt downwards until the first match.
 */
#include "digitiser/PixelReader.h"

namespace digitiser {

std::optional<std::int32_t> PixelReader::FirstRowOf(ColourValue colour, std::int32_t column,
                                                    std::int32_t top, std::int32_t bottom) const {
  // 64-bit: bottom may be INT32_MAX.
  for (std::int64_t row = top; row <= bottom; ++row) {
    // Lossless, because row lies between two 32-bit bounds here.
    const auto r = static_cast<std::int32_t>(row);
    if (PixelAt(column, r) == colour) return r;
  }
  return std::nullopt;
}

}  // namespace digitiser
