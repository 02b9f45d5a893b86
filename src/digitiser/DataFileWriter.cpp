#include "digitiser/DataFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

#include "digitiser/DataFile.h"

namespace digitiser {
namespace {

// Large enough that a scan pays for few system calls.
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kNameAttempts = 100;

FileProblem ProblemOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return FileProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileProblem::NoPermission;
    case ENOENT:
    case ENOTDIR:
      return FileProblem::NoFolder;
    default:
      return FileProblem::Other;
  }
}

// "vmlx.txt.k3Fq9Z": beside the file, named after it.
std::string TemporaryName(const std::string& target) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = target + '.';
  for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
  return name;
}

// A linked data file is replaced where it lies, as writing through the link did.
std::string FollowLinks(const std::string& path) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? path : resolved.string();
}

}  // namespace

DataFileWriter::DataFileWriter(std::string path) : path_(std::move(path)) {}

DataFileWriter::~DataFileWriter() { Discard(); }

bool DataFileWriter::OpenDataFile() {
  // One file slot: a run that still holds the file keeps it untouched.
  if (IsOpen()) return false;
  problem_ = FileProblem::None;
  target_ = FollowLinks(path_);
  struct stat old {};
  if (::stat(target_.c_str(), &old) != 0) return OpenTemporary(std::nullopt);
  // A device or pipe has no content to keep, and must not be renamed over.
  if (!S_ISREG(old.st_mode)) return OpenInPlace();
  // A file its owner made read-only stays refused, as truncating it was.
  if (::access(target_.c_str(), W_OK) != 0) return Fail(errno);
  return OpenTemporary(old.st_mode & 0777);
}

bool DataFileWriter::WriteDataLine(float x, float y, bool integerMode, std::int16_t xTextWidth) {
  return WriteLine(DataLineText(x, y, integerMode, xTextWidth));
}

bool DataFileWriter::WritePlaceholderLine(bool integerMode, std::int16_t xTextWidth) {
  return WriteLine(PlaceholderLineText(integerMode, xTextWidth));
}

bool DataFileWriter::CloseDataFile() {
  if (!IsOpen()) return false;
  if (!WriteOut()) return false;
  // The temporary file must hold every line before it stands for the data file.
  if (!temporary_.empty() && ::fsync(fd_) != 0) return Fail(errno);
  return Finish();
}

void DataFileWriter::Discard() {
  if (IsOpen()) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
}

bool DataFileWriter::OpenTemporary(std::optional<std::uint32_t> keptMode) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = TemporaryName(target_);
    // 0666 lets the umask and the folder's defaults shape a new file's mode.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return Fail(errno);
    fd_ = fd;
    temporary_ = name;
    // A file system that refuses modes still gets the right content.
    if (keptMode) ::fchmod(fd_, static_cast<mode_t>(*keptMode));
    return true;
  }
  return Fail(EEXIST);
}

bool DataFileWriter::OpenInPlace() {
  fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return IsOpen() || Fail(errno);
}

bool DataFileWriter::WriteLine(const std::string& text) {
  if (!IsOpen()) return false;
  buffer_ += text;
  buffer_ += "\r\n";
  return buffer_.size() < kBufferSize || WriteOut();
}

bool DataFileWriter::WriteOut() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail(written < 0 ? errno : EIO);
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
  return true;
}

bool DataFileWriter::Finish() {
  // A failed close may have lost lines, so it counts as a failed write.
  if (::close(std::exchange(fd_, -1)) != 0) return Fail(errno);
  if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return Fail(errno);
  }
  temporary_.clear();
  return true;
}

bool DataFileWriter::Fail(int error) {
  problem_ = ProblemOf(error);
  Discard();
  return false;
}

}  // namespace digitiser
