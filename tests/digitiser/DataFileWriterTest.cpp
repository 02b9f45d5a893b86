/*
 * Drives a DataFileWriter through runs on the real file system and checks the bytes, modes and
 * names they leave. A run goes from OpenDataFile through the two line-writing calls to
 * CloseDataFile. The new content takes the old file's place at closing, while Discard, destruction
 * or a failed write leaves the old file as it was. Failures are provoked with /dev/full, a file
 * size limit, absent folders and withdrawn permissions, and LastProblem tells them apart. The
 * permission cases run in a child process that hands its result back as an exit code.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScanFixtures.h"
#include "digitiser/DataFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

namespace digitiser {
namespace {

using testing::CrLfLines;
using testing::FileContent;
using testing::NamesBeside;
using testing::TempFolder;
using testing::WriteBytes;
using Names = std::vector<std::string>;

// Longer than any run below writes, so a partial replacement would show.
const std::string kOldBytes = CrLfLines({" 1 , 2", " 3 , 4", " 5 , 6", " 7 , 8", " ? , ?"});

class DataFileWriterTest : public ::testing::Test {
 protected:
  // The order of these members matters: path_ is built from folder_ and writer_ from path_.
  // Destruction runs the other way, so the writer is gone before its folder.
  TempFolder folder_;
  std::string path_ = folder_.File("vmlx.txt");
  DataFileWriter writer_{path_};
};

TEST_F(DataFileWriterTest, EndsEveryLineWithCarriageReturnAndLineFeed) {
  ASSERT_TRUE(writer_.OpenDataFile());
  EXPECT_TRUE(writer_.IsOpen());
  // With true the values are cut, not rounded: 12.75 gives 12. The 4 is the width of the first
  // field, so " 12" gets one blank before the comma; with false the same 4 gives a field of ten
  // characters.
  EXPECT_TRUE(writer_.WriteDataLine(12.75f, 3.2f, true, 4));
  EXPECT_TRUE(writer_.WritePlaceholderLine(true, 4));
  EXPECT_TRUE(writer_.WriteDataLine(12.5f, 3.25f, false, 4));
  EXPECT_TRUE(writer_.WritePlaceholderLine(false, 4));
  EXPECT_TRUE(writer_.CloseDataFile());
  EXPECT_FALSE(writer_.IsOpen());
  EXPECT_EQ(FileContent(path_),
            CrLfLines({" 12 , 3", " ?  , ?", " 12.5     , 3.25", " ?        , ?"}));
}

// Opening and closing is enough to create the file, even when nothing is written.
TEST_F(DataFileWriterTest, ARunWithoutLinesLeavesAnEmptyFile) {
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(std::filesystem::file_size(path_), 0u);
}

TEST_F(DataFileWriterTest, ARunReplacesTheWholeContentOfThePreviousOne) {
  ASSERT_TRUE(writer_.OpenDataFile());
  // Three lines against one in the second run, so a tail left from the first run would show.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer_.WriteDataLine(100.0f, 50.0f, true, 4));
  ASSERT_TRUE(writer_.CloseDataFile());
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_EQ(FileContent(path_), CrLfLines({" ?, ?"}));
}

TEST_F(DataFileWriterTest, KeepsAFileThatIsStillOpenWhenOpenedAgain) {
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  // The second open is refused but does not disturb the running one: the lines written before and
  // after it both reach the file.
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
  // The refused calls must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(DataFileWriterTest, ReportsAFolderThatDoesNotExist) {
  DataFileWriter writer(folder_.File("missing") + "/vmlx.txt");
  EXPECT_FALSE(writer.OpenDataFile());
  EXPECT_EQ(writer.LastProblem(), FileProblem::NoFolder);
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WriteDataLine(1.0f, 2.0f, true, 2));
  EXPECT_FALSE(writer.CloseDataFile());
  // The refused calls keep the reason of the failure.
  EXPECT_EQ(writer.LastProblem(), FileProblem::NoFolder);
}

TEST(DataFileWriterOnAFullDisk, ReportsTheLostLinesAndClosesTheFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DataFileWriter writer("/dev/full");
  ASSERT_TRUE(writer.OpenDataFile());
  // Lines are buffered: the failure shows once the buffer is written out.
  bool allWritten = true;
  // Each line takes 12 bytes (7 for the field, 3 for ", 1", 2 for the line end), so the loop
  // offers up to 1.2 million bytes, and it stops at the first refused line.
  for (int i = 0; i < 100000 && allWritten; ++i) {
    allWritten = writer.WriteDataLine(float(i), 1.0f, true, 7);
  }
  EXPECT_FALSE(allWritten);
  EXPECT_EQ(writer.LastProblem(), FileProblem::DiskFull);
  // The failed write has already ended the run, which is why the later placeholder line and the
  // close are refused too.
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WritePlaceholderLine(true, 7));
  EXPECT_FALSE(writer.CloseDataFile());
}

TEST(DataFileWriterOnAFullDisk, ReportsAFailureThatShowsOnlyAtClosing) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DataFileWriter writer("/dev/full");
  ASSERT_TRUE(writer.OpenDataFile());
  // One short line still fits in the buffer, so this call succeeds and the error first appears
  // when closing writes the buffer out.
  ASSERT_TRUE(writer.WriteDataLine(1.0f, 2.0f, true, 2));
  EXPECT_FALSE(writer.CloseDataFile());
  EXPECT_EQ(writer.LastProblem(), FileProblem::DiskFull);
  EXPECT_FALSE(writer.IsOpen());
  // A device is written where it is, never renamed over.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(DataFileWriterTest, ReplacesAnOldFileOnlyWhenTheRunCloses) {
  WriteBytes(path_, kOldBytes);
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WriteDataLine(12.5f, 3.25f, true, 2));
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  // While the run is open, a reader of the path still sees the complete old content.
  EXPECT_EQ(FileContent(path_), kOldBytes);
  ASSERT_TRUE(writer_.CloseDataFile());
  // The field width is a minimum: " 12" is three characters long and stays whole in a field of 2.
  EXPECT_EQ(FileContent(path_), CrLfLines({" 12, 3", " ?, ?"}));
  // The listing includes the file itself, so a single name means no temporary file was left beside
  // it.
  EXPECT_EQ(NamesBeside(path_), Names{"vmlx.txt"});
}

TEST_F(DataFileWriterTest, GivesANewFileTheModeTheUmaskAllowsAndKeepsTheModeOfAnOldOne) {
  const struct {
    bool oldFile;
    mode_t expected;
  } cases[] = {{false, 0640}, {true, 0604}};
  // A new file gets 0666 without the bits of 027, which is 0640. The old file's 0604 cannot result
  // from this mask, so finding it again proves the mode was carried over. The mask belongs to the
  // whole process and is put back at the end.
  const mode_t userMask = ::umask(027);
  for (const auto& c : cases) {
    // The previous case leaves a file at this path, which would turn a case for a new file into
    // one for an old file.
    std::filesystem::remove(path_);
    if (c.oldFile) {
      WriteBytes(path_, kOldBytes);
      ::chmod(path_.c_str(), 0604);
    }
    // An ASSERT here would leave the test on failure before the umask is restored.
    EXPECT_TRUE(writer_.OpenDataFile() && writer_.CloseDataFile());
    EXPECT_EQ(std::filesystem::status(path_).permissions(),
              static_cast<std::filesystem::perms>(c.expected))
        << "old file: " << c.oldFile;
  }
  ::umask(userMask);
}

TEST_F(DataFileWriterTest, ReplacesTheFileALinkPointsTo) {
  // The target lives in a second folder, so its neighbours can be checked apart from those of the
  // link.
  TempFolder elsewhere;
  const std::string real = elsewhere.File("data.txt");
  WriteBytes(real, kOldBytes);
  std::filesystem::create_symlink(real, path_);
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  ASSERT_TRUE(writer_.CloseDataFile());
  // Renaming the new file over path_ itself would have put a plain file in place of the link.
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(FileContent(real), CrLfLines({" ?, ?"}));
  EXPECT_EQ(NamesBeside(real), Names{"data.txt"});
}

TEST_F(DataFileWriterTest, LeavesTheOldFileWhenARunIsGivenUp) {
  const struct {
    const char* way;
    bool destroyed;
  } cases[] = {{"discarded", false}, {"destroyed", true}};
  for (const auto& c : cases) {
    WriteBytes(path_, kOldBytes);
    {
      // A writer of its own for each case, because one of the two ways to give up a run is to let
      // the object go out of scope.
      DataFileWriter writer(path_);
      ASSERT_TRUE(writer.OpenDataFile());
      for (int i = 0; i < 20000; ++i) ASSERT_TRUE(writer.WriteDataLine(float(i), 1.0f, true, 6));
      // In the other case the end of the block alone gives up the run, without any call.
      if (!c.destroyed) {
        writer.Discard();
        EXPECT_FALSE(writer.IsOpen()) << c.way;
        EXPECT_FALSE(writer.CloseDataFile()) << c.way;
      }
    }
    EXPECT_EQ(FileContent(path_), kOldBytes) << c.way;
    EXPECT_EQ(NamesBeside(path_), Names{"vmlx.txt"}) << c.way;
  }
}

TEST_F(DataFileWriterTest, StartsAFreshRunAfterAGivenUpOne) {
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WriteDataLine(1.0f, 2.0f, true, 2));
  writer_.Discard();
  // There was no old file here, so a discarded run must leave nothing at the path.
  EXPECT_FALSE(std::filesystem::exists(path_));
  ASSERT_TRUE(writer_.OpenDataFile());
  ASSERT_TRUE(writer_.WritePlaceholderLine(true, 2));
  ASSERT_TRUE(writer_.CloseDataFile());
  EXPECT_EQ(FileContent(path_), CrLfLines({" ?, ?"}));
}

// Two ways for the folder to be absent: two levels that do not exist, and a parent that is a plain
// file. Both count as NoFolder.
TEST_F(DataFileWriterTest, NamesAMissingFolderInThePath) {
  WriteBytes(folder_.File("plain"), kOldBytes);
  for (const std::string& path :
       {folder_.File("missing/deeper/vmlx.txt"), folder_.File("plain/vmlx.txt")}) {
    DataFileWriter writer(path);
    EXPECT_FALSE(writer.OpenDataFile()) << path;
    EXPECT_EQ(writer.LastProblem(), FileProblem::NoFolder) << path;
  }
  EXPECT_EQ(FileContent(folder_.File("plain")), kOldBytes);
}

using test_support::FileSizeLimit;

TEST_F(DataFileWriterTest, LeavesTheOldFileExactlyWhenTheDiskRefusesLines) {
  // One line fails only when the run closes; many fail while it writes.
  for (const int lines : {1, 20000}) {
    WriteBytes(path_, kOldBytes);
    bool complete = true;
    {
      // The limit holds only inside this block, so preparing the next case and the complete run at
      // the end are not affected by it.
      const FileSizeLimit limit(4);
      complete = writer_.OpenDataFile();
      for (int i = 0; i < lines && complete; ++i) {
        complete = writer_.WriteDataLine(float(i), 1.0f, true, 6);
      }
      // CloseDataFile stands first so that it is called even after a refused line; the other way
      // round, && would skip it.
      complete = writer_.CloseDataFile() && complete;
    }
    EXPECT_FALSE(complete) << lines;
    EXPECT_FALSE(writer_.IsOpen()) << lines;
    // Hitting the size limit is reported as Other, unlike the DiskFull of /dev/full.
    EXPECT_EQ(writer_.LastProblem(), FileProblem::Other) << lines;
    EXPECT_EQ(FileContent(path_), kOldBytes) << lines;
    EXPECT_EQ(NamesBeside(path_), Names{"vmlx.txt"}) << lines;
  }
  // The same writer works again once the limit is gone, and a successful open clears the
  // remembered problem.
  ASSERT_TRUE(writer_.OpenDataFile());
  EXPECT_EQ(writer_.LastProblem(), FileProblem::None);
  ASSERT_TRUE(writer_.CloseDataFile());
}

using test_support::GiveToOrdinaryUser;

// Permissions do not bind root, so the attempt runs in a child as an ordinary
// user. Exits with 0 after a complete run, else 10 + the problem.
[[noreturn]] void RunAsOrdinaryUser(const std::string& path) {
  test_support::BecomeOrdinaryUser(1);
  DataFileWriter writer(path);
  const bool complete = writer.OpenDataFile() && writer.CloseDataFile();
  // The exit code is the child's only answer to the test. The offset of 10 keeps a problem
  // numbered 0 from looking like success, and _Exit ends the child without running the cleanup
  // that belongs to the parent.
  std::_Exit(complete ? 0 : 10 + static_cast<int>(writer.LastProblem()));
}

// A writable folder alone would let a rename replace a read-only file, so the third case checks
// that the old file's own mode counts as well.
TEST(DataFileWriterPermissionDeathTest, NamesAFolderOrFileTheUserMayNotWrite) {
  const struct {
    const char* what;
    mode_t folderMode;
    mode_t oldFileMode;  // 0: no old file
    FileProblem expected;
    // Names expected in the folder after the attempt.
    Names left;
  } cases[] = {
      {"writable folder", 0755, 0, FileProblem::None, {"vmlx.txt"}},
      {"read-only folder", 0555, 0, FileProblem::NoPermission, {}},
      {"read-only old file", 0755, 0444, FileProblem::NoPermission, {"vmlx.txt"}},
  };
  for (const auto& c : cases) {
    TempFolder top;
    const std::string folder = top.File("program");
    const std::string path = folder + "/vmlx.txt";
    std::filesystem::create_directory(folder);
    ::chmod(top.File("").c_str(), 0755);
    // The child gives up root's rights, so the folders and the old file must belong to the user it
    // becomes; otherwise the modes of the case would be tested against a stranger.
    GiveToOrdinaryUser(top.File(""));
    GiveToOrdinaryUser(folder);
    if (c.oldFileMode != 0) {
      WriteBytes(path, kOldBytes);
      GiveToOrdinaryUser(path);
      ::chmod(path.c_str(), c.oldFileMode);
    }
    ::chmod(folder.c_str(), c.folderMode);
    // Mirrors the exit code computed in RunAsOrdinaryUser; the two must change together.
    const int code = c.expected == FileProblem::None ? 0 : 10 + static_cast<int>(c.expected);
    EXPECT_EXIT(RunAsOrdinaryUser(path), ::testing::ExitedWithCode(code), "") << c.what;
    EXPECT_EQ(NamesBeside(path), c.left) << c.what;
    // An empty new file and no file at all both compare equal to "" here; the list of names above
    // tells them apart.
    EXPECT_EQ(FileContent(path), c.oldFileMode != 0 ? kOldBytes : "") << c.what;
    ::chmod(folder.c_str(), 0755);
  }
}

}  // namespace
}  // namespace digitiser
