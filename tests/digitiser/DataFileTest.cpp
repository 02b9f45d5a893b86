/*
 * Checks the texts that make up the data file, without opening one: its path, the width of the x
 * column and the two kinds of line. The width comes from the text of XMax and is then passed to
 * both line functions, so that their commas line up.
 */
#include <gtest/gtest.h>

#include "digitiser/DataFile.h"

namespace digitiser {
namespace {

TEST(DataFilePath, AppendsTheFileNameWithoutExaminingTheFolder) {
  EXPECT_EQ(DataFilePath("/a b"), "/a b/vmlx.txt");
  EXPECT_EQ(DataFilePath("/opt/vomlix/"), "/opt/vomlix//vmlx.txt");
}

// The sign position counts: " 100" has 4 characters and "-12.5" has 5.
TEST(XTextWidthFor, IsTheLengthOfTheFileTextOfXMax) {
  EXPECT_EQ(XTextWidthFor(100.0f), 4);
  EXPECT_EQ(XTextWidthFor(8.0f), 2);
  EXPECT_EQ(XTextWidthFor(-12.5f), 5);
  EXPECT_EQ(XTextWidthFor(0.0f), 2);
}

struct LineCase {
  float x;
  float y;
  bool integerMode;
  // Width in integer mode; floating point mode pads to six characters more.
  std::int16_t xTextWidth;
  const char* expected;
};

TEST(DataLineText, PadsTheXTextToTheCommaColumn) {
  // XMax 100 gives an x column of 4: the comma at 5 (integer) or 11 (floating point).
  const LineCase cases[] = {
      {12.75f, 3.2f, true, 4, " 12 , 3"},
      {-0.5f, 0.0f, true, 4, "-1  , 0"},  // floor goes toward minus infinity
      {100.0f, 50.0f, true, 4, " 100, 50"},
      {7.0f, -2.5f, true, 4, " 7  ,-3"},
      {2.99f, -3.0f, true, 4, " 2  ,-3"},
      {12.5f, 3.25f, false, 4, " 12.5     , 3.25"},
      {-0.25f, -1.5f, false, 4, "-0.25     ,-1.5"},
      {0.0f, 1.0f, true, 2, " 0, 1"},
      {6.0f, 0.0f, false, 2, " 6      , 0"},
      {0.5f, 0.0f, true, 2, " 0, 0"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(DataLineText(c.x, c.y, c.integerMode, c.xTextWidth), c.expected) << c.expected;
  }
}

// Padding never cuts a number. "-100" needs 4 characters in a column of 3, so its comma moves
// right, while "-10" fits exactly.
TEST(DataLineText, WritesAnXTextLongerThanItsColumnWhole) {
  // XStart -100 with XMax 10: the x column is 3 wide.
  EXPECT_EQ(DataLineText(-100.0f, 2.0f, true, 3), "-100, 2");
  EXPECT_EQ(DataLineText(-10.0f, 2.0f, true, 3), "-10, 2");
  // Fractional x values with XMax 1.
  EXPECT_EQ(DataLineText(0.3333333f, 1.0f, false, 2), " 0.3333333, 1");
}

// The question mark is padded like a number, so width 4 puts the comma after 4 or 10 characters.
TEST(PlaceholderLineText, MarksAColumnWithoutCurve) {
  EXPECT_EQ(PlaceholderLineText(true, 4), " ?  , ?");
  EXPECT_EQ(PlaceholderLineText(false, 4), " ?        , ?");
  EXPECT_EQ(PlaceholderLineText(true, 2), " ?, ?");
  EXPECT_EQ(PlaceholderLineText(false, 2), " ?      , ?");
}

}  // namespace
}  // namespace digitiser
