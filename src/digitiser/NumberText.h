#pragma once

#include <cstdint>
#include <string>

namespace digitiser {

// Captions, messages and the dialog's boxes: at most 7 significant digits, no
// trailing zeros, the user's decimal separator, nothing before a non-negative
// number ("12.5", "0.5", "-4", "1.234568E+07").
std::string NumberText(float value, const std::string& decimalSeparator);
std::string NumberText(std::int32_t value);

// The data file: the same digits with a blank or "-" in front and always a point
// (" 12.5", " 0.5", "-4", " 1.234568E+07").
std::string FileNumberText(float value);

}  // namespace digitiser
