// A save that fails leaves the file it would replace as it was, and says why.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "PictureProblemFixtures.h"
#include "support/FileSizeLimit.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtServices.h"

namespace {

using namespace picture_problems;
using Kind = ui::PictureProblem::Kind;

// Smaller than the picture saved over it, so a partial write would show.
const QByteArray kOldBytes = QByteArray("old picture ").repeated(2000);

// lstat does not follow a symbolic link, so a link reports its own type instead of its target's. A
// path that does not exist gives 0, which matches no file type.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// 120 x 90 pixels: 32454 bytes as BMP.
ui::PicturePtr APicture() { return ui::qt::QtPicture::FromImage(Gradient(120, 90)); }

using test_support::FileSizeLimit;

// The old file has 12 * 2000 = 24000 bytes and the new one would have 32454, so a limit of 4096
// stops the write early. Names also lists hidden files, so a temporary file left behind would
// show.
TEST(PictureSave, AWriteThatFailsMidwayLeavesTheOldFileExactlyAndNothingBesideIt) {
  const TestFolder folder;
  const std::string path = folder.Write(QStringLiteral("keep.bmp"), kOldBytes);
  ui::PictureProblem problem;
  {
    // The limit lives only as long as this block, so it covers the save and not the checks after
    // it.
    const FileSizeLimit limit(4096);
    problem = ui::qt::QtPictureFiles().SaveBmp(*APicture(), path);
  }
  EXPECT_EQ(problem.kind, Kind::WriteFailed);
  EXPECT_EQ(folder.Content(QStringLiteral("keep.bmp")), kOldBytes);
  EXPECT_EQ(folder.Names(), QStringList{QStringLiteral("keep.bmp")});
}

// The exit code of the save on a full file system, or why it could not be tried.
constexpr int kNoPrivateMount = 77;
// Codes 2 and 3 stay below the reasons, which start at 10. The reasons must also stay clear of 77,
// so a kind may not reach 67.
constexpr int kOldFileChanged = 2;
constexpr int kSomethingLeft = 3;

bool WriteTo(const char* path, const std::string& text) {
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) > 0;
}

// A small file system over `folder`, seen only by this process: a full disk without
// touching the machine's.
bool MountSmallFileSystemOver(const QString& folder) {
  // Both ids are read before unshare: in a new user namespace they show as the overflow id until
  // the maps are written.
  const uid_t user = ::geteuid();
  const gid_t group = ::getegid();
  // Root can make a private mount namespace directly. Another user first needs a user namespace in
  // which it counts as root: the map "0 1000 1" makes user 1000 outside appear as 0 inside.
  // Without privileges, setgroups must be denied before the kernel accepts the group map.
  if (user == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
             !WriteTo("/proc/self/setgroups", "deny") ||
             !WriteTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
             !WriteTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1")) {
    return false;
  }
  // Mounts are made private first, all the way down, or the small file system could spread to the
  // namespace this one was copied from.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
}

void FillUp(const QString& path) {
  QFile filler(path);
  // Unbuffered writes reach the file system at once, so the first block that does not fit shows as
  // a short count or -1 and ends the loop.
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) std::_Exit(kNoPrivateMount);
  const QByteArray block(4096, 'f');
  while (filler.write(block) == block.size()) {
  }
}

// The order matters: the mount hides what the folder held, so the old file is written after it,
// and the filler then takes the space that is left. The first check that fails decides the exit
// code.
[[noreturn]] void SaveOnAFullDisk(const TestFolder& folder, const ui::Picture& picture) {
  if (!MountSmallFileSystemOver(folder.Path())) std::_Exit(kNoPrivateMount);
  const std::string path = folder.Write(QStringLiteral("keep.bmp"), kOldBytes);
  FillUp(folder.Path() + QStringLiteral("/filler"));
  const Kind kind = ui::qt::QtPictureFiles().SaveBmp(picture, path).kind;
  if (kind != Kind::DiskFull) std::_Exit(10 + static_cast<int>(kind));
  if (folder.Content(QStringLiteral("keep.bmp")) != kOldBytes) std::_Exit(kOldFileChanged);
  // QDir lists names in alphabetical order, which the comparison relies on.
  const QStringList expected = {QStringLiteral("filler"), QStringLiteral("keep.bmp")};
  std::_Exit(folder.Names() == expected ? 0 : kSomethingLeft);
}

TEST(PictureSaveOnAFullDisk, NamesTheFullDiskAndKeepsTheOldFile) {
  const TestFolder folder;
  const ui::PicturePtr picture = APicture();
  // The child has a single thread, which unshare needs to make a user namespace, and its mounts
  // vanish with it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SaveOnAFullDisk never returns, so everything below runs in the parent only.
  if (child == 0) SaveOnAFullDisk(folder, *picture);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoPrivateMount) GTEST_SKIP() << "no private file system here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 + the reason; 2: old file changed; 3: a file left";
}

// A save that renames a finished file into place would silently replace the pipe, so the test
// checks that it is still one.
TEST(PictureSave, RefusesToReplaceWhatIsNotAFile) {
  const TestFolder folder;
  const std::string fifo = folder.PathOf(QStringLiteral("pipe.bmp"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(ui::qt::QtPictureFiles().SaveBmp(*APicture(), fifo).kind, Kind::NotAFile);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(folder.Names(), QStringList{QStringLiteral("pipe.bmp")});
}

// A new file gets 0666 without the bits of 027, which is 0640. The old file's 0604 lets others
// read, which that mask forbids, so the mode can only survive if the save carries it over. Through
// the link, the target gets the new content, and no other file may remain beside it.
TEST(PictureSave, GivesANewFileTheUmasksModeAndKeepsTheModeAndLinkOfAnOldOne) {
  const TestFolder folder;
  const TestFolder elsewhere;
  const std::string linked = elsewhere.Write(QStringLiteral("real.bmp"), kOldBytes);
  const std::string link = folder.PathOf(QStringLiteral("link.bmp"));
  ASSERT_EQ(::symlink(linked.c_str(), link.c_str()), 0);
  const std::string old = folder.Write(QStringLiteral("old.bmp"), kOldBytes);
  ASSERT_EQ(::chmod(old.c_str(), 0604), 0);

  // The mask belongs to the whole process, so it is put back after the loop. The loop uses EXPECT,
  // which does not leave the test before that.
  const mode_t userMask = ::umask(027);
  ui::qt::QtPictureFiles files;
  const ui::PicturePtr picture = APicture();
  for (const std::string& path : {folder.PathOf(QStringLiteral("new.bmp")), old, link}) {
    EXPECT_EQ(files.SaveBmp(*picture, path).kind, Kind::None) << path;
  }
  ::umask(userMask);

  EXPECT_EQ(ModeOf(folder.PathOf(QStringLiteral("new.bmp"))) & 0777, 0640u);
  EXPECT_EQ(ModeOf(old) & 0777, 0604u);
  EXPECT_TRUE(S_ISLNK(ModeOf(link)));
  EXPECT_TRUE(elsewhere.Content(QStringLiteral("real.bmp")).startsWith("BM"));
  EXPECT_EQ(elsewhere.Names(), QStringList{QStringLiteral("real.bmp")});
}

// Exits with the reason the save gave, 0 when it saved.
[[noreturn]] void SaveAsOrdinaryUser(const ui::Picture& picture, const std::string& path) {
  BecomeOrdinaryUser();
  std::_Exit(static_cast<int>(ui::qt::QtPictureFiles().SaveBmp(picture, path).kind));
}

// Modes are set on an inner folder given to the ordinary user, so that user's own permissions
// decide. They are set last, because the old file must be written first, and the folder is opened
// again afterwards so that it can be removed.
TEST(PictureSavePermissionDeathTest, NamesAFolderOrFileTheUserMayNotWrite) {
  const struct {
    const char* what;
    mode_t folderMode;
    mode_t oldFileMode;  // 0: no old file
    Kind expected;
  } cases[] = {
      {"writable folder", 0755, 0, Kind::None},
      {"read-only folder", 0555, 0, Kind::NoWritePermission},
      {"read-only old file", 0755, 0444, Kind::NoWritePermission},
      // Writing in place could not be undone: the old file is kept instead.
      {"writable old file in a read-only folder", 0555, 0644, Kind::NoWritePermission},
  };
  const ui::PicturePtr picture = APicture();
  for (const auto& c : cases) {
    const TestFolder top;
    const QString folder = top.Path() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkdir(folder));
    GiveToOrdinaryUser(folder);
    const std::string path = (folder + QStringLiteral("/chart.bmp")).toStdString();
    if (c.oldFileMode != 0) {
      top.Write(QStringLiteral("pictures/chart.bmp"), kOldBytes);
      GiveToOrdinaryUser(QString::fromStdString(path));
      ::chmod(path.c_str(), c.oldFileMode);
    }
    ::chmod(QFile::encodeName(folder).constData(), c.folderMode);
    EXPECT_EXIT(SaveAsOrdinaryUser(*picture, path),
                testing::ExitedWithCode(static_cast<int>(c.expected)), "")
        << c.what;
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // A file is expected if there was an old one or the save succeeded. No case with an old file
    // expects success, so its bytes must be unchanged.
    const bool fileThere = c.oldFileMode != 0 || c.expected == Kind::None;
    EXPECT_EQ(left, fileThere ? QStringList{QStringLiteral("chart.bmp")} : QStringList()) << c.what;
    if (c.oldFileMode != 0) {
      EXPECT_EQ(top.Content(QStringLiteral("pictures/chart.bmp")), kOldBytes) << c.what;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
  }
}

}  // namespace
