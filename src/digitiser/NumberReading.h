#pragma once

#include <cstdint>
#include <string>

namespace digitiser {

enum class NumberReadStatus { Ok, Empty, NotANumber, OutOfRange };

// Reads what NumberText writes (and a leading sign, blanks around, an exponent),
// with the user's decimal separator. `out` is written only on Ok.
NumberReadStatus ReadSingle(const std::string& text, const std::string& decimalSeparator,
                            float& out);

// The same texts, read as a decimal number (in double precision, exact for every
// 32-bit integer and its halves), then rounded to the nearest 32-bit integer,
// halves to even (2.5 -> 2, 3.5 -> 4, 0.4 -> 0).
NumberReadStatus ReadInterval(const std::string& text, const std::string& decimalSeparator,
                              std::int32_t& out);

}  // namespace digitiser
