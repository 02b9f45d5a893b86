/*
 * Checks how floats and 32-bit integers turn into text, once for the data file and once for an
 * input box. One table holds both forms of each float, and two tests walk it, one per function.
 * The last test repeats a few conversions, and reads numbers back, while the C library itself uses
 * a decimal comma. A guard object sets up that locale for the duration of the test and restores
 * the former one.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "digitiser/NumberReading.h"
#include "digitiser/NumberText.h"

namespace digitiser {
namespace {

// One value with both of its texts. They differ in two ways: the file form fills the sign place
// with a blank, and the box form uses the comma.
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

// The separator is a string, not a character, so a longer one must go in whole.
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
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int.
  EXPECT_EQ(NumberText(std::int32_t{-2147483647 - 1}), "-2147483648");
}

TEST(NumberText, WritesValuesThatAreNoNumberAsWordsWithTheSignPlace) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FileNumberText(inf), " inf");
  EXPECT_EQ(FileNumberText(-inf), "-inf");
  EXPECT_EQ(FileNumberText(nan), " nan");
  EXPECT_EQ(NumberText(inf, ","), "inf");
  EXPECT_EQ(NumberText(-inf, ","), "-inf");
  EXPECT_EQ(NumberText(nan, ","), "nan");
}

// Asks the C library by printing 0.5, since a locale's name alone does not prove which separator
// is in force.
bool WritesADecimalComma() {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  return std::string(text) == "0,5";
}

// Puts the C library under a locale with a decimal comma, as QApplication does
// for such a user; compiles one into a temporary folder when none is installed.
// Restores the previous locale afterwards.
class DecimalCommaLocale {
 public:
  // With a null name setlocale only reports the current locale. The result is copied into a string
  // because later setlocale calls may overwrite it.
  DecimalCommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      // Returning here leaves folder_ empty, which tells the destructor that there is no folder or
      // LOCPATH to undo.
      if (std::setlocale(LC_ALL, name) != nullptr && WritesADecimalComma()) return;
    }
    CompileIntoTemporaryFolder();
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    if (folder_.empty()) return;
    ::unsetenv("LOCPATH");
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which a destructor could
    // not let out.
    std::filesystem::remove_all(folder_, ignored);
  }
  bool Active() const { return WritesADecimalComma(); }

 private:
  // Each failed step just returns; the caller learns of it through Active().
  void CompileIntoTemporaryFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "vomlix-locale-XXXXXX").string();
    // mkdtemp replaces the X characters in place, hence the writable string. folder_ is set only
    // after success, but before localedef runs, so the folder is removed even when compiling
    // fails.
    if (::mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;
    ::setenv("LOCPATH", folder.c_str(), 1);
    // LOCPATH has to be set before this call, because setlocale looks there for the compiled
    // locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
  }

  std::string saved_;
  std::string folder_;
};

TEST(FileNumberText, WritesAPointUnderALocaleWithADecimalComma) {
  DecimalCommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma available";
  EXPECT_EQ(FileNumberText(12.5f), " 12.5");
  EXPECT_EQ(FileNumberText(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(NumberText(12.5f, "."), "12.5");
  EXPECT_EQ(NumberText(std::int32_t{1234567}), "1234567");
  // Reading must depend on the given separator alone: a parser following this locale would stop at
  // the point of "12.5" and return 12.
  float value = 0.0f;
  ASSERT_EQ(ReadSingle("12.5", ".", value), NumberReadStatus::Ok);
  EXPECT_EQ(value, 12.5f);
  ASSERT_EQ(ReadSingle("12,5", ",", value), NumberReadStatus::Ok);
  EXPECT_EQ(value, 12.5f);
}

}  // namespace
}  // namespace digitiser
