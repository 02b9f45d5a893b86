#pragma once

#include <string>

namespace ui {

// Modal message boxes with an OK button only; they return once closed.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The critical icon.
  virtual void Critical(const std::string& text, const std::string& title) = 0;
  // No icon.
  virtual void Inform(const std::string& text, const std::string& title) = 0;
};

}  // namespace ui
