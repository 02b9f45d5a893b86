/*
 * Shows one message at a time over the active window; the two kinds differ only in their icon.
 */
#include "ui/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace ui::qt {

namespace {
void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& title) {
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Blocks the caller until the box is closed, but its nested event loop still delivers timers and
  // other events.
  box.exec();
}
}  // namespace

void QtMessageBoxes::Critical(const std::string& text, const std::string& title) {
  ShowBox(QMessageBox::Critical, text, title);
}

void QtMessageBoxes::Inform(const std::string& text, const std::string& title) {
  ShowBox(QMessageBox::NoIcon, text, title);
}

}  // namespace ui::qt
