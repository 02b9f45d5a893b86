#pragma once

#include "digitiser/ConversionSettings.h"
#include "ui/main_window/MainWindow.h"
#include "ui/qt/QtAboutBox.h"
#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtParameterDialog.h"
#include "ui/qt/QtServices.h"
#include "ui/toolkit/Services.h"

namespace ui::qt {

// The program put together: the main window, the Qt services, the shared
// conversion settings and the main window's logic. Needs a QApplication.
class QtApp {
 public:
  // `opener` replaces the desktop's file handler (tests record what is opened);
  // it must outlive the QtApp.
  explicit QtApp(FileOpener* opener = nullptr);
  QtApp(const QtApp&) = delete;
  QtApp& operator=(const QtApp&) = delete;

  // Runs the main window's Load, then shows it.
  void Start();

  QtMainWindow& Window() { return window_; }
  MainWindow& Logic() { return mainWindow_; }
  digitiser::ConversionSettings& Settings() { return settings_; }
  Toolkit& Services() { return toolkit_; }

 private:
  QtScreen screen_;
  QtMessageBoxes messages_;
  QtFileDialogs fileDialogs_;
  QtPictureFiles pictures_;
  QtFileOpener desktopOpener_;
  QtEventPump events_;
  QtProgram program_;
  QtDialogFactory<QtParameterDialog, ParameterDialogView> paramDialogs_;
  QtDialogFactory<QtAboutBox, DialogView> aboutBoxes_;
  Toolkit toolkit_;
  digitiser::ConversionSettings settings_;
  QtMainWindow window_;
  MainWindow mainWindow_;
};

}  // namespace ui::qt
