#pragma once

#include "ui/qt/AboutBoxWindow.h"
#include "ui/qt/QtDialogView.h"
#include "ui/toolkit/AboutBoxView.h"

namespace ui::qt {

// The About box's view over its Qt window.
class QtAboutBoxView : public QtDialogView<AboutBoxView, AboutBoxWindow> {
 public:
  explicit QtAboutBoxView(AboutBoxEvents& events);
};

}  // namespace ui::qt
