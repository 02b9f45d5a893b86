/*
 * Takes the data file writer through its states on real files: closed, open, and closed again by
 * the caller or by a failed write. Tests open the writer, add lines and close it, then read the
 * file back, since buffering means that content is complete only after closing. Calls made in the
 * wrong state must return false and leave the file as it was. The tests on a full disk use the
 * Linux device /dev/full, where writing fails for lack of space, and are skipped without it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScanFixtures.h"
#include "digitiser/DataFileWriter.h"

namespace digitiser {
namespace {

using testing::CrLfLines;
using testing::FileContent;
using testing::TempFolder;

class DataFileWriterTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Initialised from folder_ and used by writer_, so the order of these three members matters.
  std::string path_ = folder_.File("vmlx.txt");
  DataFileWriter writer_{path_};
};

TEST_F(DataFileWriterTest, EndsEveryLineWithCarriageReturnAndLineFeed) {
  ASSERT_TRUE(writer_.OpenDataFile());
  EXPECT_TRUE(writer_.IsOpen());
  EXPECT_TRUE(writer_.WriteDataLine(12.75f, 3.2f, true, 4));
  EXPECT_TRUE(writer_.WritePlaceholderLine(true, 4));
  EXPECT_TRUE(writer_.WriteDataLine(12.5f, 3.25f, false, 4));
  EXPECT_TRUE(writer_.WritePlaceholderLine(false, 4));
  EXPECT_TRUE(writer_.CloseDataFile());
  EXPECT_FALSE(writer_.IsOpen());
  EXPECT_EQ(FileContent(path_),
            CrLfLines({" 12 , 3", " ?  , ?", " 12.5     , 3.25", " ?        , ?"}));
}

// Opening alone creates the file, so a run that writes nothing still replaces older data.
TEST_F(DataFileWriterTest, ARunWithoutLinesLeavesAnEmptyFile) {
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(std::filesystem::file_size(path_), 0u);
}

// The second content is shorter than the first, so anything left of the old lines would show.
TEST_F(DataFileWriterTest, ARunReplacesTheWholeContentOfThePreviousOne) {
  ASSERT_TRUE(writer_.OpenDataFile());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer_.WriteDataLine(100.0f, 50.0f, true, 4));
  ASSERT_TRUE(writer_.CloseDataFile());
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_EQ(FileContent(path_), CrLfLines({" ?, ?"}));
}

// A second opening must not truncate the file: the line written before it and the one after it
// both survive.
TEST_F(DataFileWriterTest, KeepsAFileThatIsStillOpenWhenOpenedAgain) {
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  EXPECT_FALSE(writer_.OpenDataFile());
  EXPECT_TRUE(writer_.IsOpen());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_EQ(FileContent(path_), CrLfLines({" ?, ?", " ?, ?"}));
}

TEST_F(DataFileWriterTest, RefusesToWriteOrCloseWhenNotOpen) {
  EXPECT_FALSE(writer_.WriteDataLine(1.0f, 2.0f, true, 2));
  EXPECT_FALSE(writer_.WritePlaceholderLine(true, 2));
  EXPECT_FALSE(writer_.CloseDataFile());
  // Constructing the writer does not create the file.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(DataFileWriterTest, ReportsAFolderThatDoesNotExist) {
  DataFileWriter writer(folder_.File("missing") + "/vmlx.txt");
  EXPECT_FALSE(writer.OpenDataFile());
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WriteDataLine(1.0f, 2.0f, true, 2));
  EXPECT_FALSE(writer.CloseDataFile());
}

TEST(DataFileWriterOnAFullDisk, ReportsTheLostLinesAndClosesTheFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DataFileWriter writer("/dev/full");
  ASSERT_TRUE(writer.OpenDataFile());
  // Lines are buffered: the failure shows once the buffer is written out.
  bool allWritten = true;
  // At 12 bytes a line this is over a megabyte, enough to force the buffer out. The loop ends at
  // the first failure.
  for (int i = 0; i < 100000 && allWritten; ++i) {
    allWritten = writer.WriteDataLine(float(i), 1.0f, true, 7);
  }
  EXPECT_FALSE(allWritten);
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WritePlaceholderLine(true, 7));
  // The failed write has already closed the file, so there is nothing left to close.
  EXPECT_FALSE(writer.CloseDataFile());
}

// One short line stays in the buffer, so its loss comes to light only when closing writes it out.
// Ignoring that result would hide the lost data.
TEST(DataFileWriterOnAFullDisk, ReportsAFailureThatShowsOnlyAtClosing) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DataFileWriter writer("/dev/full");
  ASSERT_TRUE(writer.OpenDataFile());
  ASSERT_TRUE(writer.WriteDataLine(1.0f, 2.0f, true, 2));
  EXPECT_FALSE(writer.CloseDataFile());
  EXPECT_FALSE(writer.IsOpen());
}

}  // namespace
}  // namespace digitiser
