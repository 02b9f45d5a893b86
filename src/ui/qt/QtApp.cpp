/*
 * Joins services, window and logic. The window learns of form1_ only after both are built, and
 * OnLoad runs before the window is shown.
 */
#include "ui/qt/QtApp.h"

namespace ui::qt {

QtApp::QtApp(FileOpener* opener)
    : toolkit_{screen_,
               messages_,
               fileDialogs_,
               pictures_,
               opener != nullptr ? *opener : desktopOpener_,
               events_,
               program_,
               paramDialogs_,
               aboutBoxes_},
      form1_(window_, toolkit_, module1_) {
  window_.Attach(form1_);
}

void QtApp::Start() {
  form1_.OnLoad();
  window_.show();
}

}  // namespace ui::qt
