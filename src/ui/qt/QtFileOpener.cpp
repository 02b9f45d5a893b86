/*
 * Hands a local path to the desktop; true means that a launch was accepted, not that the file was
 * shown.
 */
#include "ui/qt/QtFileOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace ui::qt {

bool QtFileOpener::Open(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return true;
  return QProcess::startDetached(QStringLiteral("xdg-open"), {file});
}

}  // namespace ui::qt
