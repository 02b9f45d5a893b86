#pragma once

#include <cstdint>
#include <string>

namespace digitiser {

enum class NumberReadStatus { Ok, Empty, NotANumber, OutOfRange };

// Reads what NumberText writes (and a leading sign, blanks around, an exponent),
// with the user's decimal separator. `out` is written only on Ok.
NumberReadStatus ReadSingle(const std::string& text, const std::string& decimalSeparator,
                            float& out);

// As ReadSingle, then rounded to the nearest 32-bit integer, halves to even.
NumberReadStatus ReadInterval(const std::string& text, const std::string& decimalSeparator,
                              std::int32_t& out);

}  // namespace digitiser
