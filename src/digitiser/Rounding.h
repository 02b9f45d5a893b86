#pragma once

#include <cstdint>
#include <optional>

namespace digitiser {

// The nearest 32-bit integer, a value halfway between two going to the even one
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Empty when the value is not finite or lies
// outside the 32-bit range, so the caller can treat it as a failed step.
std::optional<std::int32_t> RoundToInt32(double value);

}  // namespace digitiser
