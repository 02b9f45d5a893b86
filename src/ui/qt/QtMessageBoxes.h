#pragma once

#include "ui/toolkit/MessageBoxes.h"

namespace ui::qt {

// QMessageBox, modal, OK only.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Critical(const std::string& text, const std::string& title) override;
  void Inform(const std::string& text, const std::string& title) override;
};

}  // namespace ui::qt
