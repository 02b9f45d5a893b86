#pragma once

#include <string>

namespace ui {

// Hands a file to the desktop's default handler, as one argument, never through a shell.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // False when no handler could be started.
  virtual bool Open(const std::string& path) = 0;
};

}  // namespace ui
