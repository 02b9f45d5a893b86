#include "ui/qt/QtApp.h"

#include "ui/qt/QtPictureBox.h"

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
  // The box's column copy is rebuilt from whichever picture it then shows.
  pictures_.beforeDecoding = [this] { window_.PictureBox().ReleaseColumnCopy(); };
}

void QtApp::Start() {
  mainWindow_.OnLoad();
  window_.show();
}

}  // namespace ui::qt
