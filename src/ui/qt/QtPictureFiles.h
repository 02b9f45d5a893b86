#pragma once

#include "ui/toolkit/PictureFiles.h"

namespace ui::qt {

// QImageReader and QImageWriter. Pictures up to kAllocationLimitMb of decoded
// pixels open (Qt's default refuses anything above 256 MB).
class QtPictureFiles : public PictureFiles {
 public:
  static constexpr int kAllocationLimitMb = 1024;

  PictureLoad Load(const std::string& path) override;
  PictureLoad FromClipboard() override;
  bool SaveBmp(const Picture& picture, const std::string& path, std::string& error) override;
};

}  // namespace ui::qt
