#pragma once

#include <cstdint>

namespace digitiser {

// 0x00BBGGRR: red in the lowest byte. Colours compare for exact equality.
using ColourValue = std::uint32_t;

// What a pixel read outside the visible area gives; equals no colour.
inline constexpr ColourValue kNoColour = 0xFFFFFFFFu;

}  // namespace digitiser
