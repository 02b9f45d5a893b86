#pragma once

#include <string>

namespace ui {

class Program {
 public:
  virtual ~Program() = default;
  // The folder that holds the program file, without a trailing separator.
  virtual std::string Folder() const = 0;
  // The user's decimal separator, for captions and the dialog's boxes.
  virtual std::string DecimalSeparator() const = 0;
  // Ends the program without running any window's close handling.
  virtual void ExitNow() = 0;
};

}  // namespace ui
