#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "ScanFixtures.h"
#include "digitiser/PixelReader.h"

namespace digitiser {
namespace {

using testing::ColumnPicture;
using testing::kCurve;
using testing::kPaper;
using testing::MemoryPicture;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr ColourValue kBlue = 0x00FF0000u;

// The default row-by-row search and the column buffer's search answer alike.
template <typename Picture>
class FirstRowOfTest : public ::testing::Test {
 protected:
  // 5 columns by 8 rows: column 1 hit in row 0, column 2 in row 7, column 3 in
  // rows 3 and 5 with blue in row 2, column 4 without curve.
  FirstRowOfTest() {
    picture_.Set(1, 0);
    picture_.Set(2, 7);
    picture_.Set(3, 2, kBlue);
    picture_.Set(3, 3);
    picture_.Set(3, 5);
  }
  Picture picture_{5, 8};
};

using Pictures = ::testing::Types<MemoryPicture, ColumnPicture>;
TYPED_TEST_SUITE(FirstRowOfTest, Pictures);

TYPED_TEST(FirstRowOfTest, GivesTheTopmostMatchingRowOfTheRange) {
  const struct {
    ColourValue colour;
    std::int32_t column;
    std::int32_t top;
    std::int32_t bottom;
    std::optional<std::int32_t> row;
  } cases[] = {
      {kCurve, 1, 0, 7, 0},             // hit on the first row
      {kCurve, 2, 0, 7, 7},             // hit on the last row
      {kCurve, 3, 0, 7, 3},             // the upper of two hits
      {kCurve, 3, 4, 7, 5},             // the range starts below a hit
      {kCurve, 3, 3, 3, 3},             // a one-row range
      {kCurve, 3, 4, 4, std::nullopt},  // a one-row range without hit
      {kCurve, 3, 0, 2, std::nullopt},  // the range ends above the hits
      {kCurve, 3, 5, 4, std::nullopt},  // top > bottom: empty, even with a hit at top
      {kCurve, 3, kMax, kMin, std::nullopt},
      {kCurve, 4, 0, 7, std::nullopt},       // colour absent from the column
      {0x000000FEu, 3, 0, 7, std::nullopt},  // a nearly equal colour
      {kBlue, 3, 0, 7, 2},
      {kPaper, 1, 0, 7, 1},
      {kCurve, 3, -5, 7, 3},   // the range starts above the picture
      {kCurve, 2, 0, 100, 7},  // and ends below it
      {kCurve, 2, 0, kMax, 7},
      {kCurve, 2, -1000, kMax, 7},
      {kCurve, 3, kMax - 2, kMax, std::nullopt},  // the loop ends at the last 32-bit row
      {kCurve, -1, 0, 7, std::nullopt},           // columns outside the picture
      {kCurve, 5, 0, 7, std::nullopt},
      {kCurve, kMin, 0, 7, std::nullopt},
      {kCurve, kMax, 0, 7, std::nullopt},
      // Outside the picture every pixel reads as kNoColour.
      {kNoColour, 1, 0, 7, std::nullopt},
      {kNoColour, 1, -3, 7, -3},
      {kNoColour, 1, 0, 9, 8},
      {kNoColour, 1, 10, 12, 10},
      {kNoColour, 1, kMax, kMax, kMax},
      {kNoColour, -1, 2, 4, 2},
      {kNoColour, 5, 3, 2, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(this->picture_.FirstRowOf(c.colour, c.column, c.top, c.bottom), c.row)
        << "colour " << c.colour << ", column " << c.column << ", rows " << c.top << ".."
        << c.bottom;
  }
}

TYPED_TEST(FirstRowOfTest, AgreesWithPixelAtOverAndAroundThePicture) {
  const ColourValue colours[] = {kCurve, kBlue, kPaper, kNoColour};
  for (const ColourValue colour : colours) {
    for (std::int32_t column = -1; column <= 5; ++column) {
      for (std::int32_t top = -2; top <= 9; ++top) {
        std::optional<std::int32_t> expected;
        for (std::int32_t row = top; row <= 9 && !expected; ++row) {
          if (this->picture_.PixelAt(column, row) == colour) expected = row;
        }
        EXPECT_EQ(this->picture_.FirstRowOf(colour, column, top, 9), expected)
            << "colour " << colour << ", column " << column << ", top " << top;
      }
    }
  }
}

}  // namespace
}  // namespace digitiser
