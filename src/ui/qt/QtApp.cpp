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
      mainWindow_(window_, toolkit_, settings_) {
  window_.Attach(mainWindow_);
}

void QtApp::Start() {
  mainWindow_.OnLoad();
  window_.show();
}

}  // namespace ui::qt
