/*
 * Checks how text typed by a user becomes a float or a 32-bit interval, with the decimal separator
 * passed in by the caller. Both readers return a status and write their output argument only on
 * success. Tables cover accepted and refused texts, and a large set of floats is sent through
 * NumberText and back to show that the two directions agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "digitiser/NumberReading.h"
#include "digitiser/NumberText.h"

namespace digitiser {
namespace {

using Status = NumberReadStatus;

// Blanks and tabs around the number are skipped, and digits may be missing on one side of the
// separator. The last case has a separator of two bytes in UTF-8, so it cannot be handled as a
// single char.
TEST(ReadSingle, ReadsNumbersWithTheUsersSeparator) {
  const struct {
    const char* text;
    const char* separator;
    float expected;
  } cases[] = {
      {"12.5", ".", 12.5f},
      {"12,5", ",", 12.5f},
      {"  -3.25 ", ".", -3.25f},
      {"+4", ".", 4.0f},
      {"\t7\t", ",", 7.0f},
      {"-0,5", ",", -0.5f},
      {",5", ",", 0.5f},
      {"5.", ".", 5.0f},
      {"1E+07", ".", 1e7f},
      {"1,5e-3", ",", 1.5e-3f},
      {"1.234568E+07", ".", 12345680.0f},
      {"0", ".", 0.0f},
      {"0,0001", ",", 1e-4f},
      {"3.402823E+38", ".", 3.402823e38f},
      {"0\u066B5", "\u066B", 0.5f},
  };
  for (const auto& c : cases) {
    // A value that no case expects, so a reader that returns Ok without writing is noticed.
    float value = -99.0f;
    EXPECT_EQ(ReadSingle(c.text, c.separator, value), Status::Ok) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// The whole text has to be a number: "12abc" is refused rather than read as 12. Words and
// hexadecimal forms that strtof would accept are refused too. 1e-50 is out of range because it
// would silently become 0.
TEST(ReadSingle, RefusesEmptyTextsNonNumbersAndValuesOutsideFloat) {
  const struct {
    const char* text;
    const char* separator;
    Status expected;
  } cases[] = {
      {"", ".", Status::Empty},           {"   ", ",", Status::Empty},
      {"abc", ".", Status::NotANumber},   {"12abc", ".", Status::NotANumber},
      {"1 2", ".", Status::NotANumber},   {"1.5", ",", Status::NotANumber},  // a point is no comma
      {"1,5", ".", Status::NotANumber},   {"1.000,5", ",", Status::NotANumber},
      {"inf", ".", Status::NotANumber},   {"-infinity", ".", Status::NotANumber},
      {"nan", ".", Status::NotANumber},   {"0x10", ".", Status::NotANumber},
      {"--1", ".", Status::NotANumber},   {"+-1", ".", Status::NotANumber},
      {"-", ".", Status::NotANumber},     {".", ".", Status::NotANumber},
      {"1e", ".", Status::NotANumber},    {"1e+", ".", Status::NotANumber},
      {"e5", ".", Status::NotANumber},    {"5%", ".", Status::NotANumber},
      {"1e39", ".", Status::OutOfRange},  {"-3.5e38", ".", Status::OutOfRange},
      {"1e-50", ".", Status::OutOfRange},
  };
  for (const auto& c : cases) {
    float value = -99.0f;
    EXPECT_EQ(ReadSingle(c.text, c.separator, value), c.expected) << c.text;
    // The caller's old value must survive a failed read.
    EXPECT_EQ(value, -99.0f) << "written on failure: " << c.text;
  }
}

TEST(ReadSingle, RoundsOnceToTheNearestFloat) {
  // Just below the midpoint 1 + 3 * 2^-24: the nearest float is 1 + 2^-23, while
  // rounding to double first would land on the midpoint and then go to 1 + 2^-22.
  float value = 0.0f;
  ASSERT_EQ(ReadSingle("1.0000001788139343261718749", ".", value), Status::Ok);
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
}

// A box left unchanged must read back as the value it shows.
TEST(ReadSingle, ReadsBackWhatNumberTextWrote) {
  std::vector<float> values = {0.0f,       0.5f,      -0.5f,          10.0f / 3.0f,   0.1f,
                               1e-5f,      1e7f,      12345678.0f,    123456789.0f,   9999999.0f,
                               9999999.5f, 0.001234f, 2.5e-7f,        -1e-38f,        1e-40f,
                               479.0f,     325.0f,    3.40282347e38f, -3.40282347e38f};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(20240611u);
  // Without arguments the range is the whole of 32 bits, so both signs and very large and very
  // small exponents occur.
  std::uniform_int_distribution<std::uint32_t> bits;
  while (values.size() < 20000) {
    const std::uint32_t pattern = bits(random);
    float value = 0.0f;
    std::memcpy(&value, &pattern, sizeof value);
    // Patterns with all exponent bits set are infinities or NaN, which ReadSingle does not accept.
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const char* separator : {".", ","}) {
    for (float value : values) {
      const std::string shown = NumberText(value, separator);
      float read = 0.0f;
      ASSERT_EQ(ReadSingle(shown, separator, read), Status::Ok) << shown;
      // Texts are compared because seven digits do not always identify one float: 123456789.0f is
      // shown as 1.234568E+08 and reads back as 123456800.
      EXPECT_EQ(NumberText(read, separator), shown) << value;
      // Below this limit floats have fewer significant bits, so a relative bound would not hold.
      if (std::fabs(value) >= std::numeric_limits<float>::min()) {
        // Half a unit of the seventh digit, plus half a float step.
        EXPECT_LE(std::fabs(read - value), std::fabs(value) * 5.6e-7f) << shown;
      }
    }
  }
}

// A decimal number of up to six digits survives the way through float, so here the values
// themselves can be compared.
TEST(ReadSingle, ReadsValuesOfSixDigitsExactly) {
  const float values[] = {12.5f, 0.1f, -3.25f, 123456.0f, 0.000123f, 1.5e20f, 479.0f};
  for (float value : values) {
    float read = 0.0f;
    ASSERT_EQ(ReadSingle(NumberText(value, ","), ",", read), Status::Ok);
    EXPECT_EQ(read, value);
  }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 16777217 is 2^24 + 1, which would
// turn into 16777216 on the way through a float. 0.4 reads as 0 with status Ok, and refusing a
// zero interval is left to PlanConversion.
TEST(ReadInterval, RoundsToTheNearestIntegerWithHalvesToEven) {
  const struct {
    const char* text;
    const char* separator;
    std::int32_t expected;
  } cases[] = {
      {"1", ".", 1},
      {"2.5", ".", 2},
      {"3,5", ",", 4},
      {"-2.5", ".", -2},
      {"0.4", ".", 0},
      {"-3", ".", -3},
      {" +7 ", ".", 7},
      {"1e3", ".", 1000},
      {"16777217", ".", 16777217},  // beyond float's exact integers
      {"2147483647", ".", 2147483647},
      {"-2147483648", ".", -2147483647 - 1},
      {"2147483647.4", ".", 2147483647},
  };
  for (const auto& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(ReadInterval(c.text, c.separator, value), Status::Ok) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// The range is checked after rounding, so 2147483647.4 is still accepted while 2147483647.5 is
// not. 1e400 is too large even for a double.
TEST(ReadInterval, RefusesWhatIsNoIntervalOfThirtyTwoBits) {
  const struct {
    const char* text;
    Status expected;
  } cases[] = {
      {"", Status::Empty},
      {" ", Status::Empty},
      {"x", Status::NotANumber},
      {"2.5.1", Status::NotANumber},
      {"nan", Status::NotANumber},
      {"2147483648", Status::OutOfRange},
      {"2147483647.5", Status::OutOfRange},  // halfway: the even one is 2147483648
      {"-2147483649", Status::OutOfRange},
      {"1e400", Status::OutOfRange},
  };
  for (const auto& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(ReadInterval(c.text, ".", value), c.expected) << c.text;
    EXPECT_EQ(value, -99) << c.text;
  }
}

}  // namespace
}  // namespace digitiser
