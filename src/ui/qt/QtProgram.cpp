#include "ui/qt/QtProgram.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

namespace ui::qt {

std::string QtProgram::Folder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtProgram::DecimalSeparator() const {
  return QLocale::system().decimalPoint().toStdString();
}

void QtProgram::ExitNow() {
  // hide() sends no close event, so no window's close handling runs.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace ui::qt
