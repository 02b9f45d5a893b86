#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace digitiser {

// Writes the data file line by line, each line ended by CR LF. Every operation
// reports failure (file not creatable, disk full) so a run never claims success.
class DataFileWriter {
 public:
  explicit DataFileWriter(std::string path);

  const std::string& Path() const { return path_; }
  bool IsOpen() const;

  // Creates the file or empties it.
  bool OpenDataFile();
  bool WriteDataLine(float x, float y, bool integerMode, std::int16_t xTextWidth);
  bool WritePlaceholderLine(bool integerMode, std::int16_t xTextWidth);
  // True when every line reached the file.
  bool CloseDataFile();

 private:
  bool WriteLine(const std::string& text);

  std::string path_;
  std::ofstream file_;
};

}  // namespace digitiser
