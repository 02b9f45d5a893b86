#include "digitiser/Rounding.h"

#include <cmath>

namespace digitiser {

std::optional<std::int32_t> RoundToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Done by hand rather than with nearbyint, so the result never depends on
  // the floating-point environment's rounding mode.
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for every finite double
  double nearest = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1.0;
  if (nearest < -2147483648.0 || nearest > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(nearest);
}

}  // namespace digitiser
