#include "digitiser/DataFileWriter.h"

#include <utility>

#include "digitiser/DataFile.h"

namespace digitiser {

DataFileWriter::DataFileWriter(std::string path) : path_(std::move(path)) {}

bool DataFileWriter::IsOpen() const { return file_.is_open(); }

bool DataFileWriter::OpenDataFile() {
  // One file slot: a run that still holds the file keeps it untouched.
  if (IsOpen()) return false;
  file_.clear();
  // Binary, so the line ends stay exactly CR LF.
  file_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_.is_open()) {
    file_.clear();
    return false;
  }
  return true;
}

bool DataFileWriter::WriteDataLine(float x, float y, bool integerMode, std::int16_t xTextWidth) {
  return WriteLine(DataLineText(x, y, integerMode, xTextWidth));
}

bool DataFileWriter::WritePlaceholderLine(bool integerMode, std::int16_t xTextWidth) {
  return WriteLine(PlaceholderLineText(integerMode, xTextWidth));
}

bool DataFileWriter::CloseDataFile() {
  if (!IsOpen()) return false;
  file_.close();  // flushes; a full disk shows here at the latest
  const bool complete = !file_.fail();
  file_.clear();
  return complete;
}

bool DataFileWriter::WriteLine(const std::string& text) {
  if (!IsOpen()) return false;
  file_ << text << "\r\n";
  if (file_.fail()) {
    file_.close();
    file_.clear();
    return false;
  }
  return true;
}

}  // namespace digitiser
