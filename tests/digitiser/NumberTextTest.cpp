#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

#include "digitiser/NumberText.h"

namespace digitiser {
namespace {

struct TextCase {
  float value;
  const char* fileText;  // FileNumberText
  const char* boxText;   // NumberText with a decimal comma
};

// Seven significant digits, no trailing zeros, exponent form from 1E+07 and
// below 1E-04 (as printf's "%.7G").
const TextCase kTextCases[] = {
    {12.5f, " 12.5", "12,5"},
    {3.25f, " 3.25", "3,25"},
    {100.0f, " 100", "100"},
    {0.0f, " 0", "0"},
    {-0.0f, " 0", "0"},  // negative zero is written as zero
    {-4.0f, "-4", "-4"},
    {-3.5f, "-3.5", "-3,5"},
    {10.0f / 3.0f, " 3.333333", "3,333333"},
    {0.5f, " 0.5", "0,5"},
    {-0.5f, "-0.5", "-0,5"},
    {0.1f, " 0.1", "0,1"},
    {0.0001f, " 0.0001", "0,0001"},
    {1e-5f, " 1E-05", "1E-05"},
    {-2.5e-7f, "-2.5E-07", "-2,5E-07"},
    {9999999.0f, " 9999999", "9999999"},
    {1e7f, " 1E+07", "1E+07"},
    {12345678.0f, " 1.234568E+07", "1,234568E+07"},
    {123456789.0f, " 1.234568E+08", "1,234568E+08"},
    {1234567.8f, " 1234568", "1234568"},
    {-65536.25f, "-65536.25", "-65536,25"},
    {std::numeric_limits<float>::max(), " 3.402823E+38", "3,402823E+38"},
};

TEST(FileNumberText, WritesABlankOrMinusAndAPoint) {
  for (const TextCase& c : kTextCases) EXPECT_EQ(FileNumberText(c.value), c.fileText) << c.value;
}

TEST(NumberText, WritesNothingBeforeAPositiveNumberAndTheUsersSeparator) {
  for (const TextCase& c : kTextCases) EXPECT_EQ(NumberText(c.value, ","), c.boxText) << c.value;
}

TEST(NumberText, UsesAPointWhenThatIsTheUsersSeparator) {
  EXPECT_EQ(NumberText(12.5f, "."), "12.5");
  EXPECT_EQ(NumberText(-1.25e-6f, "."), "-1.25E-06");
  // A separator of more than one byte (Arabic decimal separator U+066B).
  EXPECT_EQ(NumberText(0.5f, "\u066B"), "0\u066B5");
}

TEST(NumberText, WritesIntegersWithoutSeparators) {
  EXPECT_EQ(NumberText(std::int32_t{0}), "0");
  EXPECT_EQ(NumberText(std::int32_t{479}), "479");
  EXPECT_EQ(NumberText(std::int32_t{-3}), "-3");
  EXPECT_EQ(NumberText(std::int32_t{2147483647}), "2147483647");
  EXPECT_EQ(NumberText(std::int32_t{-2147483647 - 1}), "-2147483648");
}

TEST(NumberText, DoesNotFailOnValuesThatAreNoNumber) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float value : {inf, -inf, nan}) {
    EXPECT_FALSE(FileNumberText(value).empty());
    EXPECT_FALSE(NumberText(value, ",").empty());
  }
}

// Restores the C locale that the test changed.
class CLocaleGuard {
 public:
  CLocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
  ~CLocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

bool SetDecimalCommaLocale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                           "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      char text[16];
      std::snprintf(text, sizeof text, "%.1f", 0.5);
      if (std::string(text) == "0,5") return true;
    }
  }
  return false;
}

// After QApplication starts, the C locale follows the environment.
TEST(FileNumberText, WritesAPointUnderALocaleWithADecimalComma) {
  CLocaleGuard guard;
  if (!SetDecimalCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(FileNumberText(12.5f), " 12.5");
  EXPECT_EQ(FileNumberText(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(NumberText(12.5f, "."), "12.5");
  EXPECT_EQ(NumberText(std::int32_t{1234567}), "1234567");
}

}  // namespace
}  // namespace digitiser
