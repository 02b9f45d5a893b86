/*
 * Builds the main window's state: the data file writer for the program's folder and the two
 * dialogs, over a shared view, toolkit and settings.
 */
#include "ui/Form1.h"

namespace ui {

// The view, toolkit and settings are kept by reference and must outlive this object.
Form1::Form1(MainWindowView& view, Toolkit& toolkit, digitiser::ConversionSettings& module1)
    : view_(view),
      toolkit_(toolkit),
      module1_(module1),
      dataFile_(digitiser::DataFilePath(toolkit.program.Folder())),
      form2_(toolkit.paramDialogs, toolkit.screen, toolkit.messages, toolkit.program, module1,
             RegionWidth),
      form3_(toolkit.aboutBoxes, toolkit.screen) {}

}  // namespace ui
