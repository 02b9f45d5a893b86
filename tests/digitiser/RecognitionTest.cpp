#include <gtest/gtest.h>

#include <cmath>

#include "ScanFixtures.h"
#include "digitiser/Recognition.h"

namespace digitiser {
namespace {

using Status = RecognitionOutcome::Status;
using testing::ExpectRegion;
using testing::kCurve;
using testing::MemoryPicture;
using testing::RecordingObserver;

class RecognitionTest : public ::testing::Test {
 protected:
  RecognitionOutcome Recognise(std::int32_t width, std::int32_t height) {
    return RecogniseCurve(picture_, width, height, colour_, observer_);
  }

  MemoryPicture picture_{40, 30};
  ColourValue colour_ = kCurve;
  RecordingObserver observer_;
};

TEST_F(RecognitionTest, FramesTheTopmostHitOfEveryColumn) {
  picture_.Set(5, 12);
  picture_.Set(6, 10);
  picture_.Set(6, 25);  // below the column's topmost hit: not counted
  picture_.Set(20, 18);
  const RecognitionOutcome outcome = Recognise(40, 30);
  ASSERT_EQ(outcome.status, Status::Found);
  ExpectRegion(outcome.region, 5, 10, 15, 8);
}

TEST_F(RecognitionTest, ReportsEveryColumnFromZeroToTheWidthIncluded) {
  picture_.Set(3, 3);
  Recognise(40, 30);
  ASSERT_EQ(observer_.columns.size(), 41u);
  for (std::int32_t i = 0; i <= 40; ++i) EXPECT_EQ(observer_.columns[i], i);
  EXPECT_EQ(observer_.passes, 41);
  // Rows 0..30 of every column, except the rows below the hit in column 3.
  EXPECT_EQ(picture_.reads, 41 * 31 - (30 - 3));
}

TEST_F(RecognitionTest, GivesHeightZeroForACurveInOneRow) {
  for (std::int32_t i = 4; i < 30; ++i) {
    picture_.Set(i, 17);
    picture_.Set(i, 18);  // a thick line: only its top row counts
  }
  const RecognitionOutcome outcome = Recognise(40, 30);
  ASSERT_EQ(outcome.status, Status::Found);
  ExpectRegion(outcome.region, 4, 17, 25, 0);
}

TEST_F(RecognitionTest, GivesAnEmptyRegionForHitsInOneColumn) {
  for (std::int32_t j = 5; j < 25; ++j) picture_.Set(9, j);
  const RecognitionOutcome outcome = Recognise(40, 30);
  ASSERT_EQ(outcome.status, Status::Found);
  ExpectRegion(outcome.region, 9, 5, 0, 0);
}

TEST_F(RecognitionTest, ReachesOnlyDownToTheMiddleOfACircle) {
  // A circle outline of radius 10 around (20, 15).
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double angle = degrees * 3.14159265358979 / 180.0;
    picture_.Set(static_cast<std::int32_t>(std::lround(20 + 10 * std::cos(angle))),
                 static_cast<std::int32_t>(std::lround(15 + 10 * std::sin(angle))));
  }
  const RecognitionOutcome outcome = Recognise(40, 30);
  ASSERT_EQ(outcome.status, Status::Found);
  EXPECT_EQ(outcome.region.left, 10);
  EXPECT_EQ(outcome.region.top, 5);
  EXPECT_EQ(outcome.region.width, 20);
  // The lower arc lies below every column's topmost hit; the drawn circle's
  // sides are a few pixels tall, so the bottom is at most the middle row 15.
  const std::int32_t bottom = outcome.region.top + outcome.region.height;
  EXPECT_GE(bottom, 10);
  EXPECT_LE(bottom, 15);
}

TEST_F(RecognitionTest, ReportsNothingFoundRatherThanANegativeSize) {
  picture_.Set(3, 3, 0x000000FEu);  // a nearly equal colour does not count
  EXPECT_EQ(Recognise(40, 30).status, Status::NothingFound);
  EXPECT_EQ(observer_.columns.size(), 41u);
}

TEST_F(RecognitionTest, ScansNothingForANegativeSize) {
  picture_.Set(0, 0);
  EXPECT_EQ(Recognise(-1, 30).status, Status::NothingFound);
  EXPECT_EQ(Recognise(40, -1).status, Status::NothingFound);
  EXPECT_EQ(picture_.reads, 0);
}

TEST_F(RecognitionTest, FindsTheOnlyPixelOfAZeroSizedArea) {
  picture_.Set(0, 0);
  const RecognitionOutcome outcome = Recognise(0, 0);
  ASSERT_EQ(outcome.status, Status::Found);
  ExpectRegion(outcome.region, 0, 0, 0, 0);
}

TEST_F(RecognitionTest, StopsAtOnceWhenTheProgramEnds) {
  picture_.Set(30, 3);
  observer_.stopAfterPasses = 5;
  EXPECT_EQ(Recognise(40, 30).status, Status::Stopped);
  EXPECT_EQ(observer_.columns.size(), 5u);
  EXPECT_EQ(picture_.reads, 5 * 31);
}

TEST_F(RecognitionTest, ComparesWithTheColourAsItStandsAtEveryPixel) {
  const ColourValue green = 0x0000FF00u;
  picture_.Set(2, 8);          // red, seen before the change
  picture_.Set(30, 4);         // red, after the change: not counted
  picture_.Set(35, 9, green);  // green, after the change
  observer_.onColumn = [&](std::int32_t column) {
    if (column == 10) colour_ = green;  // a double-click inside the scan
  };
  const RecognitionOutcome outcome = Recognise(40, 30);
  ASSERT_EQ(outcome.status, Status::Found);
  ExpectRegion(outcome.region, 2, 8, 33, 1);
}

}  // namespace
}  // namespace digitiser
