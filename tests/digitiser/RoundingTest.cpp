/*
 * Pins down RoundToInt32 with two tables of doubles: one whose values must come back as a given
 * integer, one whose values must give an empty optional. Together they fix the rule for halves and
 * the exact edges of the accepted range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "digitiser/Rounding.h"

namespace digitiser {
namespace {

TEST(RoundToInt32, TakesTheNearestIntegerAndHalvesGoToTheEvenOne) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {0.4, 0},
      {0.6, 1},
      {-0.6, -1},
      {2.4999, 2},
      {2.5001, 3},
      {7.0, 7},
      {-7.0, -7},
      {0.0, 0},
      {-0.0, 0},
      {1e-300, 0},
      {479.0, 479},
      {2147483647.0, 2147483647},
      {2147483647.4, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.5, -2147483647 - 1},  // halfway, the even one is inside
  };
  for (const auto& c : cases) {
    const std::optional<std::int32_t> rounded = RoundToInt32(c.value);
    // An ASSERT, because the next line dereferences the optional and must not be reached when it
    // is empty.
    ASSERT_TRUE(rounded.has_value()) << c.value;
    EXPECT_EQ(*rounded, c.expected) << c.value;
  }
}

// The range is judged on the rounded value: 2147483647.4 in the test above still fits but
// 2147483647.5 does not, and -2147483648.5 fits but -2147483648.6 does not.
TEST(RoundToInt32, IsEmptyOutsideTheRangeOrForNonFiniteValues) {
  const double cases[] = {2147483647.5,  // halfway, goes to the even 2147483648
                          2147483648.0,
                          -2147483648.6,
                          -2147483649.0,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::nan("")};
  for (double value : cases) EXPECT_FALSE(RoundToInt32(value).has_value()) << value;
}

}  // namespace
}  // namespace digitiser
