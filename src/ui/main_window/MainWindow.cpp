#include "ui/main_window/MainWindow.h"

namespace ui {

MainWindow::MainWindow(MainWindowView& view, Toolkit& toolkit,
                       digitiser::ConversionSettings& settings)
    : view_(view),
      window_(view),
      toolkit_(toolkit),
      settings_(settings),
      dataFile_(digitiser::DataFilePath(toolkit.program.Folder())),
      parameterDialog_(toolkit.paramDialogs, toolkit.screen, toolkit.messages, toolkit.program,
                       settings, RegionWidth),
      aboutBox_(toolkit.aboutBoxes, toolkit.screen) {}

}  // namespace ui
