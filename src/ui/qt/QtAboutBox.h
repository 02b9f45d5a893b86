#pragma once

#include "ui/qt/FormDialog.h"

namespace ui::qt {

// The About box's window: product line, separator, copyright and contact lines
// and OK, on a fixed inner area. A tool window, so it has no taskbar button.
class QtAboutBox : public FormDialog {
  Q_OBJECT

 public:
  explicit QtAboutBox(DialogEvents& events);
};

}  // namespace ui::qt
