#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace digitiser {

// Why the latest failing call failed, for the window to put into words.
enum class FileProblem { None, DiskFull, NoPermission, NoFolder, Other };

// Writes the data file line by line, each line ended by CR LF. The lines go to a
// temporary file beside it that replaces the file only once all of them reached
// the disk, so a failed or abandoned run leaves the previous file as it was.
// Every operation reports failure so a run never claims success.
class DataFileWriter {
 public:
  explicit DataFileWriter(std::string path);
  // The program may end while a run holds the file: that run is discarded.
  ~DataFileWriter();
  DataFileWriter(const DataFileWriter&) = delete;
  DataFileWriter& operator=(const DataFileWriter&) = delete;

  const std::string& Path() const { return path_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Set by a call that failed on the file system; None after a successful open.
  FileProblem LastProblem() const { return problem_; }

  // Starts a run whose lines replace the file's whole content when it closes.
  bool OpenDataFile();
  bool WriteDataLine(float x, float y, bool integerMode, std::int16_t xTextWidth);
  bool WritePlaceholderLine(bool integerMode, std::int16_t xTextWidth);
  // True when every line reached the file.
  bool CloseDataFile();
  // Gives the run up; the previous file stays untouched.
  void Discard();

 private:
  // Without a mode to keep, the file gets the mode of any new file.
  bool OpenTemporary(std::optional<std::uint32_t> keptMode);
  bool OpenInPlace();
  bool WriteLine(const std::string& text);
  bool WriteOut();
  bool Finish();
  bool Fail(int error);

  std::string path_;
  std::string target_;     // path_ with symbolic links followed
  std::string temporary_;  // empty while writing in place
  std::string buffer_;
  int fd_ = -1;
  FileProblem problem_ = FileProblem::None;
};

}  // namespace digitiser
