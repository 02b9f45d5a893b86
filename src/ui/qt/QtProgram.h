#pragma once

#include "ui/toolkit/Program.h"

namespace ui::qt {

class QtProgram : public Program {
 public:
  std::string Folder() const override;
  std::string DecimalSeparator() const override;
  // Hides every window without a close event and leaves the event loop.
  void ExitNow() override;
};

}  // namespace ui::qt
