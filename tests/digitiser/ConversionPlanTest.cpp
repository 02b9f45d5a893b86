/*
 * Checks how a region and a set of axis values become a conversion plan, with the scales, text
 * width and end positions fixed before a scan starts. A helper builds the settings, and the tests
 * hand them with a region to PlanConversion, then read either the plan or the reason for refusal.
 * Accepted limits are tested as well as refused values just beyond them, so an overflow in the
 * integer ends or in the float scales shows up.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "digitiser/Conversion.h"

namespace digitiser {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

ConversionSettings Settings(float xStart, float xMax, float yStart, float yMax,
                            std::int32_t datSamp = 1) {
  ConversionSettings settings;
  settings.XStart = xStart;
  settings.XMax = xMax;
  settings.YStart = yStart;
  settings.YMax = yMax;
  settings.DatSamp = datSamp;
  settings.IntData = true;
  return settings;
}

// Width 4 over x 0..8 gives 2 per column, and height 2 over y 0..2 gives 1 per row. The ends are
// start plus size, 10 + 4 = 14 and 20 + 2 = 22, and belong to the scan.
TEST(PlanConversion, FixesScalesWidthAndEndsOnce) {
  const PlanOutcome outcome = PlanConversion(Region{10, 20, 4, 2}, Settings(0, 8, 0, 2, 2));
  ASSERT_EQ(outcome.refusal, ConversionRefusal::None);
  const ConversionPlan& plan = outcome.plan;
  EXPECT_EQ(plan.XScale, 2.0f);
  EXPECT_EQ(plan.YScale, 1.0f);
  EXPECT_EQ(plan.XTextWidth, 2);
  EXPECT_EQ(plan.ColStart, 10);
  EXPECT_EQ(plan.RowStart, 20);
  EXPECT_EQ(plan.ColEnd, 14);
  EXPECT_EQ(plan.RowEnd, 22);
}

TEST(PlanConversion, ComputesTheScalesInDoubleAndStoresThemAsFloat) {
  const PlanOutcome outcome =
      PlanConversion(Region{0, 0, 3, 7}, Settings(-1.5f, 12345.5f, 0.1f, 1e-3f + 0.1f));
  ASSERT_EQ(outcome.refusal, ConversionRefusal::None);
  EXPECT_EQ(outcome.plan.XScale, static_cast<float>((12345.5 + 1.5) / 3));
  EXPECT_EQ(outcome.plan.YScale, static_cast<float>((double(1e-3f + 0.1f) - double(0.1f)) / 7));
  EXPECT_EQ(outcome.plan.XTextWidth, 8);  // " 12345.5"
}

// (kIntMax - 1) + 2 does not fit in 32 bits, and a range of 6e38 over one row exceeds float's
// maximum of about 3.4e38.
TEST(PlanConversion, RefusesWhatTheScanCannotConvert) {
  const struct {
    Region region;
    ConversionSettings settings;
    ConversionRefusal expected;
  } cases[] = {
      {{10, 20, 0, 5}, Settings(0, 0, 0, 5), ConversionRefusal::EmptyRegion},
      {{10, 20, 5, 0}, Settings(0, 5, 0, 0), ConversionRefusal::EmptyRegion},
      {{10, 20, -3, 5}, Settings(0, 5, 0, 5), ConversionRefusal::EmptyRegion},
      {{10, 20, 5, 5}, Settings(0, 5, 0, 5, 0), ConversionRefusal::ZeroInterval},
      {{kIntMax - 1, 0, 2, 5}, Settings(0, 2, 0, 5), ConversionRefusal::RegionOutOfRange},
      {{0, kIntMax, 2, 1}, Settings(0, 2, 0, 1), ConversionRefusal::RegionOutOfRange},
      {{0, 0, 1, 1}, Settings(-FLT_MAX, FLT_MAX, 0, 1), ConversionRefusal::NotFinite},
      {{0, 0, 1, 1}, Settings(0, 1, -3e38f, 3e38f), ConversionRefusal::NotFinite},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlanConversion(c.region, c.settings).refusal, c.expected)
        << c.region.left << "," << c.region.top << " " << c.region.width << "x" << c.region.height;
  }
}

TEST(PlanConversion, AcceptsTheLargestValuesThatStillFit) {
  // The last column INT32_MAX, and a data range that just fits in float.
  const PlanOutcome outcome =
      PlanConversion(Region{kIntMax - 2, kIntMax - 1, 2, 1}, Settings(-FLT_MAX, FLT_MAX, 0, 1, -1));
  ASSERT_EQ(outcome.refusal, ConversionRefusal::None);
  EXPECT_EQ(outcome.plan.ColEnd, kIntMax);
  EXPECT_EQ(outcome.plan.RowEnd, kIntMax);
  // 2 * FLT_MAX / 2 fits again, but the difference becomes infinite if it is taken in float.
  EXPECT_EQ(outcome.plan.XScale, FLT_MAX);
}

}  // namespace
}  // namespace digitiser
