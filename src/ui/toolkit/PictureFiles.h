#pragma once

#include <string>

#include "ui/toolkit/Picture.h"

namespace ui {

struct PictureLoad {
  PicturePtr picture;  // null when the file could not be read
  std::string error;   // why, in the UI's language, when picture is null
};

// Pictures in and out: BMP, JPEG and GIF files, the clipboard's bitmap.
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  virtual PictureLoad Load(const std::string& path) = 0;
  // Null picture with a reason when the clipboard holds no bitmap.
  virtual PictureLoad FromClipboard() = 0;
  // Writes the whole picture as BMP at exactly `path`; false with `error` set on failure.
  virtual bool SaveBmp(const Picture& picture, const std::string& path, std::string& error) = 0;
};

}  // namespace ui
