#pragma once

#include "ui/toolkit/FileDialogs.h"

namespace ui::qt {

// Qt's own file dialog (not the desktop's), so that it behaves alike everywhere
// and tests can answer it. A typed name comes back as typed: no suffix is added.
class QtFileDialogs : public FileDialogs {
 public:
  std::string ShowOpen(const std::vector<std::string>& filters, const std::string& initialFolder,
                       const std::string& title) override;
  std::string ShowSave(const std::vector<std::string>& filters, const std::string& initialFolder,
                       const std::string& title) override;
};

}  // namespace ui::qt
