#include "ui/main_window/MainWindow.h"

#include "ui/main_window/Texts.h"

namespace ui {

MainWindow::MainWindow(MainWindowView& view, Toolkit& toolkit,
                       digitiser::ConversionSettings& settings)
    : view_(view),
      toolkit_(toolkit),
      settings_(settings),
      dataFile_(digitiser::DataFilePath(toolkit.program.Folder())),
      parameterDialog_(toolkit.paramDialogs, toolkit.screen, toolkit.messages, toolkit.program,
                       settings, RegionWidth),
      aboutBox_(toolkit.aboutBoxes, toolkit.screen) {}

// Each command that scans ends by showing the rectangle and handles, which the
// running scan would read; a second conversion would also need its data file.
bool MainWindow::RefusedDuringScan() {
  if (scan_ == Scan::None) return false;
  toolkit_.messages.Critical(scan_ == Scan::Conversion ? main_window_texts::kConversionRunning
                                                       : main_window_texts::kRecognitionRunning,
                             common_texts::kNoticeTitle);
  return true;
}

}  // namespace ui
