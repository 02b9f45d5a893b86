#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/Services.h"

namespace qt_test {

// Stands in for the desktop's file handler: records what it is asked to open.
class RecordingOpener : public ui::FileOpener {
 public:
  bool Open(const std::string& path) override {
    paths.push_back(path);
    return true;
  }
  std::vector<std::string> paths;
};

}  // namespace qt_test
