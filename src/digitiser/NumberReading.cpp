/*
 * Reads a user's text as a float or as a 32-bit integer in two stages. Normalise checks the text
 * against a fixed grammar and rewrites it with a point as separator, and Parse passes that plain
 * form to from_chars, which ignores the locale. Both readers return the first failing status, so
 * the caller can tell an empty text from a malformed one or one out of range.
 */
#include "digitiser/NumberReading.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "digitiser/Rounding.h"

namespace digitiser {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Turns the user's text into the plain form "-123.45E+6" that from_chars reads
// (no '+', a point as separator), or fails. Grammar, blanks around allowed:
//   [+|-] digits [sep digits] [(E|e) [+|-] digits], with a digit before or after sep.
NumberReadStatus Normalise(const std::string& text, const std::string& separator,
                           std::string& plain) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return NumberReadStatus::Empty;

  std::size_t i = begin;
  plain.clear();
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  std::size_t mantissaDigits = 0;
  while (i < end && IsDigit(text[i])) {
    plain += text[i++];
    ++mantissaDigits;
  }
  // An empty separator would match everywhere and insert a point, so it is ruled out first. The
  // last test keeps a match from reaching into the trimmed blanks. With a comma as separator,
  // "1,5" becomes "1.5".
  if (!separator.empty() && text.compare(i, separator.size(), separator) == 0 &&
      i + separator.size() <= end) {
    plain += '.';
    i += separator.size();
    while (i < end && IsDigit(text[i])) {
      plain += text[i++];
      ++mantissaDigits;
    }
  }
  // Refuses a lone sign or separator, while ",5" passes as ".5" with a comma as separator.
  if (mantissaDigits == 0) return NumberReadStatus::NotANumber;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    // The plus sign may stay here: from_chars refuses one in front of the number but accepts it in
    // the exponent.
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    std::size_t exponentDigits = 0;
    while (i < end && IsDigit(text[i])) {
      plain += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return NumberReadStatus::NotANumber;
  }
  // Anything left over fails the whole text: with a comma as separator, "1.5" stops at the point.
  return i == end ? NumberReadStatus::Ok : NumberReadStatus::NotANumber;
}

template <typename Number>
NumberReadStatus Parse(const std::string& plain, Number& value) {
  const char* last = plain.data() + plain.size();
  const auto result = std::from_chars(plain.data(), last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) return NumberReadStatus::OutOfRange;
  // A number that ends before the text does is refused rather than cut short.
  if (result.ec != std::errc() || result.ptr != last) return NumberReadStatus::NotANumber;
  return NumberReadStatus::Ok;
}

}  // namespace

NumberReadStatus ReadSingle(const std::string& text, const std::string& decimalSeparator,
                            float& out) {
  std::string plain;
  NumberReadStatus status = Normalise(text, decimalSeparator, plain);
  if (status != NumberReadStatus::Ok) return status;
  // Straight to float: going through double could round twice.
  float value = 0.0f;
  status = Parse(plain, value);
  // Callers may pass a live setting as the output, so it changes only on success.
  if (status == NumberReadStatus::Ok) out = value;
  return status;
}

NumberReadStatus ReadInterval(const std::string& text, const std::string& decimalSeparator,
                              std::int32_t& out) {
  std::string plain;
  NumberReadStatus status = Normalise(text, decimalSeparator, plain);
  if (status != NumberReadStatus::Ok) return status;
  // Double holds every 32-bit integer and its halves exactly.
  double value = 0.0;
  status = Parse(plain, value);
  if (status != NumberReadStatus::Ok) return status;
  // A text such as 3000000000 parses well as a double, so the 32-bit range is decided only here.
  const std::optional<std::int32_t> rounded = RoundToInt32(value);
  if (!rounded) return NumberReadStatus::OutOfRange;
  out = *rounded;
  return NumberReadStatus::Ok;
}

}  // namespace digitiser
