/*
 * Checks when a scan looks at the picture and the chosen colour, by changing them in the
 * observer's column handler while the scan is running. A column is searched before its pass, so a
 * change made in that pass counts from the next column on. The typed suite runs recognition and
 * conversion over two kinds of picture and compares the results, which must be the same for both.
 * The second suite uses the recorded reads of a column buffer to check the number, order and
 * arguments of the searches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScanFixtures.h"
#include "digitiser/Conversion.h"
#include "digitiser/Recognition.h"

namespace digitiser {
namespace {

using testing::ColumnPicture;
using testing::ColumnRead;
using testing::CrLfLines;
using testing::ExpectRegion;
using testing::FileContent;
using testing::kCurve;
using testing::MemoryPicture;
using testing::RecordingObserver;
using testing::TempFolder;

constexpr ColourValue kGreen = 0x0000FF00u;

// Both scans over both readers: the default row by row and a column buffer.
template <typename Picture>
class ScanColumnReadTest : public ::testing::Test {
 protected:
  // Width and height are the last indexes included, so 9 and 5 cover the whole picture of 10 by 6.
  RecognitionOutcome Recognise() { return RecogniseCurve(picture_, 9, 5, colour_, observer_); }

  // Columns 2..6, rows 0..5; x = column - 2, y = 5 - row; every column sampled.
  std::string Convert() {
    // Width 4 over XMax 4 and height 5 over YMax 5 make one unit per pixel, so a hit in column 4,
    // row 2 gives the line " 2, 3".
    const Region region{2, 0, 4, 5};
    ConversionSettings settings;
    settings.XMax = 4;
    settings.YMax = 5;
    settings.DatSamp = 1;
    settings.IntData = true;
    const PlanOutcome outcome = PlanConversion(region, settings);
    bool columnHit = false;
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(
        RunConversion(outcome.plan, picture_, settings, colour_, columnHit, writer_, observer_),
        ConversionStatus::Completed);
    // RunConversion opens and closes the writer itself, so the file is complete by now.
    return FileContent(writer_.Path());
  }

  // A handler inside the pass after column 3.
  void AfterColumnThree(std::function<void()> change) {
    // The handler is captured by value because it runs later, when the parameter no longer exists.
    observer_.onColumn = [change](std::int32_t column) {
      if (column == 3) change();
    };
  }

  Picture picture_{10, 6};
  ColourValue colour_ = kCurve;
  RecordingObserver observer_;
  TempFolder folder_;
  DataFileWriter writer_{folder_.File("vmlx.txt")};
};

using Pictures = ::testing::Types<MemoryPicture, ColumnPicture>;
TYPED_TEST_SUITE(ScanColumnReadTest, Pictures);

// The tests below reach the fixture through this->, since its members depend on the template
// argument.
TYPED_TEST(ScanColumnReadTest, RecognitionSeesAPixelSetInThePassWhenReadingTheNextColumn) {
  this->AfterColumnThree([this] {
    this->picture_.Set(3, 1);  // its column is already read
    this->picture_.Set(4, 2);
  });
  const RecognitionOutcome outcome = this->Recognise();
  ASSERT_EQ(outcome.status, RecognitionOutcome::Status::Found);
  // Only the pixel in column 4, row 2 was set in time, so the region is that single point.
  ExpectRegion(outcome.region, 4, 2, 0, 0);
}

TYPED_TEST(ScanColumnReadTest, RecognitionComparesTheNextColumnWithAColourChangedInThePass) {
  this->picture_.Set(3, 1, kGreen);  // read while red is chosen
  this->picture_.Set(3, 5);
  this->picture_.Set(4, 4, kGreen);
  this->picture_.Set(5, 0);  // red, after the change
  this->AfterColumnThree([this] { this->colour_ = kGreen; });
  const RecognitionOutcome outcome = this->Recognise();
  ASSERT_EQ(outcome.status, RecognitionOutcome::Status::Found);
  // Column 3 gives its red pixel in row 5 and column 4 its green one in row 4. That makes left 3,
  // top 4, width 1 and height 1; the red pixel in column 5 comes too late.
  ExpectRegion(outcome.region, 3, 4, 1, 1);
}

TYPED_TEST(ScanColumnReadTest, ConversionSeesAPixelSetInThePassWhenReadingTheNextColumn) {
  this->AfterColumnThree([this] {
    this->picture_.Set(3, 1);
    this->picture_.Set(4, 2);
  });
  // One line for each of columns 2 to 6. Column 3 stays a placeholder because its pixel was set
  // after the search.
  EXPECT_EQ(this->Convert(), CrLfLines({" ?, ?", " ?, ?", " 2, 3", " ?, ?", " ?, ?"}));
}

TYPED_TEST(ScanColumnReadTest, ConversionComparesTheNextColumnWithAColourChangedInThePass) {
  this->picture_.Set(3, 1, kGreen);
  this->picture_.Set(3, 5);
  this->picture_.Set(4, 4, kGreen);
  this->picture_.Set(5, 0);
  this->AfterColumnThree([this] { this->colour_ = kGreen; });
  // Red in column 3, row 5 gives 1, 0 and green in column 4, row 4 gives 2, 1; column 5 holds only
  // red when green is wanted.
  EXPECT_EQ(this->Convert(), CrLfLines({" ?, ?", " 1, 0", " 2, 1", " ?, ?", " ?, ?"}));
}

// Through a column buffer: one search per column, before that column's pass.
class ScanColumnCallTest : public ::testing::Test {
 protected:
  // At every pass exactly the columns so far were read; after the second
  // column the colour turns green.
  void CheckEveryPass(std::int32_t firstColumn) {
    // Must be installed before the scan starts, with the scan's own first column. Starting at 2,
    // the pass of column 3 expects 3 - 2 + 1 = 2 reads, and the colour it sets is first used for
    // column 4.
    observer_.onColumn = [this, firstColumn](std::int32_t column) {
      EXPECT_EQ(picture_.columnReads.size(), std::size_t(column - firstColumn + 1));
      if (column == firstColumn + 1) colour_ = kGreen;
    };
  }

  ColumnPicture picture_{10, 6};
  ColourValue colour_ = kCurve;
  RecordingObserver observer_;
};

TEST_F(ScanColumnCallTest, RecognitionAsksOncePerColumnForRowsZeroToTheHeight) {
  picture_.Set(1, 2);  // a hit does not end the scan's reads
  CheckEveryPass(0);
  // Width 3 and height 4 are included, which gives four searches over rows 0 to 4.
  RecogniseCurve(picture_, 3, 4, colour_, observer_);
  EXPECT_EQ(picture_.columnReads,
            (std::vector<ColumnRead>{
                {kCurve, 0, 0, 4}, {kCurve, 1, 0, 4}, {kGreen, 2, 0, 4}, {kGreen, 3, 0, 4}}));
}

TEST_F(ScanColumnCallTest, ConversionAsksOncePerColumnForThePlannedRows) {
  picture_.Set(3, 2);
  TempFolder folder;
  DataFileWriter writer(folder.File("vmlx.txt"));
  ConversionSettings settings;
  settings.XMax = 3;
  settings.YMax = 2;
  settings.DatSamp = 1;
  // Left 2 with width 3 gives columns 2 to 5, and top 1 with height 2 gives rows 1 to 3; rows
  // outside the region are not asked for.
  const PlanOutcome outcome = PlanConversion(Region{2, 1, 3, 2}, settings);
  bool columnHit = false;
  CheckEveryPass(2);
  ASSERT_EQ(RunConversion(outcome.plan, picture_, settings, colour_, columnHit, writer, observer_),
            ConversionStatus::Completed);
  EXPECT_EQ(picture_.columnReads,
            (std::vector<ColumnRead>{
                {kCurve, 2, 1, 3}, {kCurve, 3, 1, 3}, {kGreen, 4, 1, 3}, {kGreen, 5, 1, 3}}));
}

}  // namespace
}  // namespace digitiser
