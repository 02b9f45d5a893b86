#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "MainWindowHarness.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

namespace main_window_test {
namespace {

using test_support::FileSizeLimit;

// Permissions do not bind root: while this lives, files are reached as an
// ordinary user (the file-system user id alone, which root may set back).
class OrdinaryUserFiles {
 public:
  OrdinaryUserFiles() : root_(::geteuid() == 0) {
    if (!root_) return;
    ::setfsgid(test_support::kOrdinaryUser);
    ::setfsuid(test_support::kOrdinaryUser);
  }
  ~OrdinaryUserFiles() {
    if (!root_) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
  OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;

 private:
  bool root_;
};

bool CanCreateFileIn(const std::string& folder) {
  const std::string probe = folder + "/probe";
  const bool created = std::ofstream(probe).good();
  std::filesystem::remove(probe);
  return created;
}

class DataFileProblem : public LoadedMainWindow {
 protected:
  // A region of 1 by 1 pixels, the defaults confirmed: the only message.
  std::string RunAndReport() {
    NewPicture(30, 30).Set(10, 20, kCurve);
    ReadyRegion(10, 20, 1, 1);
    ConfirmWith([](fake::FakeParamDialog&) {});
    form.OnConvert();
    EXPECT_TRUE(kit.opener.opened.empty());
    if (kit.messages.shown.size() != 1u) {
      ADD_FAILURE() << "messages: " << kit.messages.shown.size();
      return {};
    }
    EXPECT_TRUE(kit.messages.shown[0].critical);
    EXPECT_EQ(kit.messages.shown[0].title, "提示信息");
    return kit.messages.shown[0].text;
  }
};

TEST_F(DataFileProblem, AFullDiskIsNamed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Every write to this device fails as on a full disk.
  std::filesystem::create_symlink("/dev/full", DataFilePath());
  EXPECT_EQ(RunAndReport(), "无法写入数据文件：" + DataFilePath() + "\n磁盘空间不足");
}

TEST_F(DataFileProblem, AFolderTheUserMayNotWriteIsNamed) {
  ::chmod(folder.Path().c_str(), 0555);
  bool bound = false;
  std::string text;
  {
    const OrdinaryUserFiles asUser;
    bound = !CanCreateFileIn(folder.Path());
    if (bound) text = RunAndReport();
  }
  ::chmod(folder.Path().c_str(), 0755);
  if (!bound) GTEST_SKIP() << "permissions do not bind here";
  EXPECT_EQ(text, "无法写入数据文件：" + DataFilePath() + "\n没有写入权限");
  EXPECT_FALSE(std::filesystem::exists(DataFilePath()));
}

// The file system cannot be filled here: a file larger than the process may
// write stands in for a failure whose reason the writer cannot name.
TEST_F(DataFileProblem, AFailureWithoutANamedReasonKeepsTheOneLineReport) {
  std::ofstream(DataFilePath(), std::ios::binary) << "old\r\n";
  std::string text;
  {
    const FileSizeLimit limit(2);
    text = RunAndReport();
  }
  EXPECT_EQ(text, "无法写入数据文件：" + DataFilePath());
  EXPECT_EQ(DataFileText(), "old\r\n");
}

}  // namespace
}  // namespace main_window_test
