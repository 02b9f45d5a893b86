#pragma once

#include "ui/toolkit/FileOpener.h"

namespace ui::qt {

// The desktop's default handler; xdg-open with the path as its one argument when
// the desktop services cannot.
class QtFileOpener : public FileOpener {
 public:
  bool Open(const std::string& path) override;
};

}  // namespace ui::qt
