/*
 * Runs whole conversions over small in-memory pictures and compares the data file, the status and
 * the observer's record with values worked out by hand. `PlanConversion` turns region and settings
 * into a plan; `RunConversion` then goes through the columns from left to right, both edges
 * included, and searches each from the top for the curve's colour. A sampled column gives a point
 * or a "?" line, and the last point found is added at the end if its column was not sampled.
 * Settings, colour and column flag belong to the fixture and are shared with the run, so an
 * observer callback can change them between columns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ScanFixtures.h"
#include "digitiser/Conversion.h"

namespace digitiser {
namespace {

using testing::CrLfLines;
using testing::FileContent;
using testing::kCurve;
using testing::MemoryPicture;
using testing::NamesBeside;
using testing::RecordingObserver;
using testing::TempFolder;
using testing::WriteBytes;

class ConversionRunTest : public ::testing::Test {
 protected:
  // The settings as the dialog's defaults give them for `region`.
  void UseDefaults(const Region& region) {
    // With the ends equal to the region's size and the starts at 0, one pixel is one data unit: x
    // is the column's offset from the left edge, y the row's height above the bottom edge.
    settings_ = ConversionSettings{};
    settings_.XMax = static_cast<float>(region.width);
    settings_.YMax = static_cast<float>(region.height);
    settings_.DatSamp = 1;
    settings_.IntData = true;
  }

  ConversionStatus Convert(const Region& region) {
    const PlanOutcome outcome = PlanConversion(region, settings_);
    // `EXPECT_EQ` because the `ASSERT` macros return without a value and so cannot stand in a
    // function that returns a status.
    EXPECT_EQ(outcome.refusal, ConversionRefusal::None);
    return RunConversion(outcome.plan, picture_, settings_, colour_, columnHit_, writer_,
                         observer_);
  }

  std::string Written() const { return FileContent(writer_.Path()); }

  MemoryPicture picture_{80, 40};
  ConversionSettings settings_;
  ColourValue colour_ = kCurve;
  bool columnHit_ = false;
  TempFolder folder_;
  // Must stay declared after `folder_`: members are built in declaration order and the path comes
  // from the folder, which also has to outlive the writer.
  DataFileWriter writer_{folder_.File("vmlx.txt")};
  RecordingObserver observer_;
};

// Region left 10, top 20, 4 x 2; x 0..8, y 0..2, every second column; topmost
// curve pixels at (10, 21), (11, 20) and (13, 22), none in columns 12 and 14.
class WorkedRunTest : public ConversionRunTest {
 protected:
  void SetUp() override {
    picture_.Set(10, 21);
    // Lies below the curve pixel at row 21 and must never show up in a result, as the search stops
    // at the topmost one.
    picture_.Set(10, 22);
    picture_.Set(11, 20);
    picture_.Set(13, 22);
    settings_.XStart = 0;
    settings_.XMax = 8;
    settings_.YStart = 0;
    settings_.YMax = 2;
    settings_.DatSamp = 2;
    settings_.IntData = true;
  }
  // Covers columns 10 to 14 and rows 20 to 22. One column is 8 / 4 = 2 units of x and one row 2 /
  // 2 = 1 of y, so (13, 22) becomes x 3 * 2 = 6, y 0.
  const Region region_{10, 20, 4, 2};
};

// Interval 2 samples columns 10, 12 and 14; the point of column 13 follows as the extra line. The
// x text is padded to the length of XMax's text, here 1, and to six more in float mode, here 7.
TEST_F(WorkedRunTest, WritesSampledColumnsPlaceholdersAndTheLastPoint) {
  const struct {
    bool integerMode;
    std::vector<std::string> lines;
  } cases[] = {
      {true, {" 0, 1", " ?, ?", " ?, ?", " 6, 0"}},
      {false, {" 0      , 1", " ?      , ?", " ?      , ?", " 6      , 0"}},
  };
  for (const auto& c : cases) {
    settings_.IntData = c.integerMode;
    ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
    EXPECT_EQ(Written(), CrLfLines(c.lines));
    EXPECT_FALSE(writer_.IsOpen());
  }
}

// A column is sampled when the interval divides it, and the sign makes no difference to that.
TEST_F(WorkedRunTest, SamplesTheSameColumnsWithANegativeInterval) {
  settings_.DatSamp = -2;
  ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0, 1", " ?, ?", " ?, ?", " 6, 0"}));
}

TEST_F(WorkedRunTest, StartsEveryRunFromNoLastPoint) {
  ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
  // A second run over a region without curve: no extra line from the first.
  ASSERT_EQ(Convert(Region{30, 20, 4, 2}), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" ?, ?", " ?, ?", " ?, ?"}));
}

TEST_F(WorkedRunTest, ReportsEveryColumnAndLeavesTheColumnFlagOfTheLast) {
  ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
  EXPECT_EQ(observer_.columns, (std::vector<std::int32_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(observer_.passes, 5);
  // Column 14 has no curve; a flag kept from column 13 would still be true.
  EXPECT_FALSE(columnHit_);
  // Columns 10, 11 and 13 stop at their hit; 12 and 14 read all 3 rows.
  EXPECT_EQ(picture_.reads, 2 + 1 + 3 + 3 + 3);
}

TEST_F(WorkedRunTest, ReadsTheIntervalModeAndStartsAtEveryUse) {
  // Column 10's line still shows the old settings, so its values are taken before the report. From
  // column 11 on the new start counts, with the plan's scale of 2: 100 + 1 * 2 = 102 and 100 + 3 *
  // 2 = 106.
  observer_.onColumn = [this](std::int32_t column) {
    if (column == 10) {
      settings_.DatSamp = 1;
      settings_.IntData = false;
      settings_.XStart = 100;
    }
  };
  ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
  // XTextWidth stays the one fixed from XMax 8.
  EXPECT_EQ(Written(),
            CrLfLines({" 0, 1", " 102    , 2", " ?      , ?", " 106    , 0", " ?      , ?"}));
}

TEST_F(WorkedRunTest, ComparesWithTheColourAsItStandsAtEveryPixel) {
  settings_.DatSamp = 1;
  // Column 11 was already searched when it is reported, so it keeps its point; the pixel in column
  // 13 no longer matches and gives a placeholder.
  observer_.onColumn = [this](std::int32_t column) {
    if (column == 11) colour_ = 0x00123456u;
  };
  ASSERT_EQ(Convert(region_), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0, 1", " 2, 2", " ?, ?", " ?, ?", " ?, ?"}));
}

TEST_F(WorkedRunTest, StopsAndClosesTheFileWhenTheProgramEnds) {
  observer_.stopAfterPasses = 3;  // after column 12
  ASSERT_EQ(Convert(region_), ConversionStatus::Stopped);
  EXPECT_FALSE(writer_.IsOpen());
  EXPECT_EQ(observer_.columns.size(), 3u);
  // Lines of an unfinished run never appear under the data file's own name.
  EXPECT_FALSE(std::filesystem::exists(writer_.Path()));
}

// The sampling test takes a remainder by the interval, and an integer remainder by zero is
// undefined behaviour, so the run has to look at the interval again for later columns.
TEST_F(WorkedRunTest, StopsWithoutDividingWhenTheIntervalBecomesZero) {
  observer_.onColumn = [this](std::int32_t column) {
    if (column == 11) settings_.DatSamp = 0;
  };
  ASSERT_EQ(Convert(region_), ConversionStatus::Stopped);
  EXPECT_FALSE(writer_.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(writer_.Path()));
}

TEST_F(WorkedRunTest, StopsWhenChangedStartsLeaveTheFloatRange) {
  // The plan accepts this range and one column is 6e38 / 4 = 1.5e38 wide. Once the start moves to
  // 3e38, column 11 would lie at 4.5e38, beyond the largest float of about 3.4e38.
  settings_.XStart = -3e38f;
  settings_.XMax = 3e38f;
  observer_.onColumn = [this](std::int32_t) { settings_.XStart = 3e38f; };
  ASSERT_EQ(Convert(region_), ConversionStatus::Stopped);
  EXPECT_FALSE(writer_.IsOpen());
}

TEST_F(WorkedRunTest, LeavesTheOldDataFileOfARunThatStopsMidway) {
  const std::string oldBytes = CrLfLines({" 9, 9", " ?, ?", " 8, 8", " 7, 7", " 6, 6"});
  const struct {
    const char* why;
    int stopAfterPasses;
    std::int32_t zeroIntervalAt;  // 0: never
  } cases[] = {{"the program ends", 3, 0}, {"the interval becomes zero", -1, 12}};
  for (const auto& c : cases) {
    WriteBytes(writer_.Path(), oldBytes);
    // A fresh observer drops the columns, passes and callback of the previous case.
    observer_ = RecordingObserver{};
    observer_.stopAfterPasses = c.stopAfterPasses;
    observer_.onColumn = [this, &c](std::int32_t column) {
      if (column == c.zeroIntervalAt) settings_.DatSamp = 0;
    };
    settings_.DatSamp = 2;
    ASSERT_EQ(Convert(region_), ConversionStatus::Stopped) << c.why;
    EXPECT_EQ(Written(), oldBytes) << c.why;
    // Nothing else may remain in the folder either, such as a half-written temporary file.
    EXPECT_EQ(NamesBeside(writer_.Path()), std::vector<std::string>{"vmlx.txt"}) << c.why;
  }
}

TEST_F(WorkedRunTest, ReportsADataFileThatCannotBeCreated) {
  DataFileWriter writer(folder_.File("missing") + "/vmlx.txt");
  const PlanOutcome outcome = PlanConversion(region_, settings_);
  EXPECT_EQ(
      RunConversion(outcome.plan, picture_, settings_, colour_, columnHit_, writer, observer_),
      ConversionStatus::FileError);
  // The file is opened before the first pixel is read, so a bad path costs no scan.
  EXPECT_EQ(picture_.reads, 0);
  EXPECT_TRUE(observer_.columns.empty());
}

// A run that finds the writer already open must fail without closing it, since the file belongs to
// whoever opened it.
TEST_F(WorkedRunTest, KeepsTheFileOfARunThatStillHoldsIt) {
  ASSERT_TRUE(writer_.OpenDataFile());
  EXPECT_EQ(Convert(region_), ConversionStatus::FileError);
  EXPECT_TRUE(writer_.IsOpen());
  EXPECT_TRUE(writer_.CloseDataFile());
}

// Writes to `/dev/full` fail for lack of space. Buffering can delay the first error, so the region
// is 100000 columns wide to have it surface long before the last one.
TEST_F(ConversionRunTest, StopsAtOnceOnAFullDisk) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  MemoryPicture wide(100000, 2);
  DataFileWriter writer("/dev/full");
  const Region region{0, 0, 99999, 1};
  UseDefaults(region);
  const PlanOutcome outcome = PlanConversion(region, settings_);
  EXPECT_EQ(RunConversion(outcome.plan, wide, settings_, colour_, columnHit_, writer, observer_),
            ConversionStatus::FileError);
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_LT(observer_.columns.size(), 99999u);
}

TEST_F(ConversionRunTest, WritesOneLinePerColumnWithIntervalOneAndNoExtraLine) {
  // The curve falls one row per column, from row 10 to row 14, so y runs from 4 down to 0. The
  // last point's column is sampled itself and must not be written twice.
  for (std::int32_t c = 20; c <= 24; ++c) picture_.Set(c, 10 + c - 20);
  const Region region{20, 10, 4, 4};
  UseDefaults(region);
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0, 4", " 1, 3", " 2, 2", " 3, 1", " 4, 0"}));
}

TEST_F(ConversionRunTest, EndsWithAPlaceholderForTheColumnOutsideThePicture) {
  // The double-click's region: the whole visible picture, one column and row too many.
  MemoryPicture picture(6, 4);
  for (std::int32_t c = 0; c < 6; ++c) picture.Set(c, 1);
  // Width 6 means columns 0 to 6, while the picture ends at column 5; a pixel outside the picture
  // counts as no curve.
  const Region region{0, 0, 6, 4};
  UseDefaults(region);
  const PlanOutcome outcome = PlanConversion(region, settings_);
  ASSERT_EQ(
      RunConversion(outcome.plan, picture, settings_, colour_, columnHit_, writer_, observer_),
      ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0, 3", " 1, 3", " 2, 3", " 3, 3", " 4, 3", " 5, 3", " ?, ?"}));
}

// Sampling goes by the picture's column, not the offset in the region: interval 5 picks columns 5
// and 10, not 3, 8 and 13.
TEST_F(ConversionRunTest, SamplesTheAbsoluteColumn) {
  for (std::int32_t c = 3; c <= 11; ++c) picture_.Set(c, 2);
  const Region region{3, 0, 10, 5};
  UseDefaults(region);
  settings_.XStart = 1.5f;
  settings_.XMax = 11.5f;
  settings_.DatSamp = 5;
  settings_.IntData = false;
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  // Column 3 holds the leftmost point but is not sampled; column 5 gives
  // XStart + 2 * XScale; the last point, in column 11, comes after column 10.
  EXPECT_EQ(Written(), CrLfLines({" 3.5       , 3", " 8.5       , 3", " 9.5       , 3"}));
}

// Columns 50, 55 and 60 are sampled and the curve ends at 57. Its point is therefore written
// behind column 60's placeholder, out of column order.
TEST_F(ConversionRunTest, WritesTheLastPointAfterLaterPlaceholders) {
  for (std::int32_t c = 50; c <= 57; ++c) picture_.Set(c, 1);
  const Region region{50, 0, 10, 2};
  UseDefaults(region);
  settings_.DatSamp = 5;
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0 , 1", " 5 , 1", " ? , ?", " 7 , 1"}));
}

TEST_F(ConversionRunTest, SamplesOnlyColumnZeroWithTheSmallestInterval) {
  for (std::int32_t c = 0; c <= 3; ++c) picture_.Set(c, 0);
  const Region region{0, 0, 4, 2};
  UseDefaults(region);
  // This value has no positive counterpart in 32 bits, so the interval can't simply be negated. It
  // divides column 0 and no other column of the region; column 3 appears only as the last point.
  settings_.DatSamp = std::numeric_limits<std::int32_t>::min();
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" 0, 2", " 3, 2"}));
}

TEST_F(ConversionRunTest, SamplesEveryColumnWithIntervalMinusOne) {
  // Starts left of the picture: columns -2 to 1 give four lines, the negative columns included.
  const Region region{-2, 0, 3, 1};
  UseDefaults(region);
  settings_.DatSamp = -1;
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  EXPECT_EQ(Written(), CrLfLines({" ?, ?", " ?, ?", " ?, ?", " ?, ?"}));
}

// The last column is the largest 32-bit value, so a loop that steps past it before comparing would
// overflow. The region lies far outside the picture and gives only placeholders.
TEST_F(ConversionRunTest, EndsAtTheLastThirtyTwoBitColumn) {
  const std::int32_t last = std::numeric_limits<std::int32_t>::max();
  const Region region{last - 2, last - 1, 2, 1};
  UseDefaults(region);
  ASSERT_EQ(Convert(region), ConversionStatus::Completed);
  EXPECT_EQ(observer_.columns, (std::vector<std::int32_t>{last - 2, last - 1, last}));
  EXPECT_EQ(Written(), CrLfLines({" ?, ?", " ?, ?", " ?, ?"}));
}

}  // namespace
}  // namespace digitiser
