#pragma once

#include <string>
#include <vector>

namespace ui {

// Modal file dialogs. `filters` are entries such as "Bitmap(*.bmp)". The result
// is the full path chosen or typed, empty when the user cancels.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::string ShowOpen(const std::vector<std::string>& filters,
                               const std::string& initialFolder, const std::string& title) = 0;
  virtual std::string ShowSave(const std::vector<std::string>& filters,
                               const std::string& initialFolder, const std::string& title) = 0;
};

}  // namespace ui
