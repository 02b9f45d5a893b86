#include "digitiser/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace digitiser {
namespace {

constexpr int kSignificantDigits = 7;

// The digits of |value| like printf's "%.7G" (no trailing zeros, exponent form
// below 1E-04 and from 1E+07 on), but independent of the C locale.
std::string MagnitudeText(float value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::general, kSignificantDigits);
  std::string text(buffer.data(), result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

bool IsNegative(float value) { return value < 0.0f; }  // -0 and NaN count as not negative

}  // namespace

std::string NumberText(float value, const std::string& decimalSeparator) {
  std::string text = IsNegative(value) ? "-" : "";
  for (char c : MagnitudeText(value)) {
    if (c == '.') {
      text += decimalSeparator;
    } else {
      text += c;
    }
  }
  return text;
}

std::string NumberText(std::int32_t value) { return std::to_string(value); }

std::string FileNumberText(float value) {
  return (IsNegative(value) ? "-" : " ") + MagnitudeText(value);
}

}  // namespace digitiser
