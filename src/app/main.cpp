/*
 * Sets up the Qt application, its translations and its icon, then starts the program object and
 * runs the event loop, whose result becomes the exit code.
 */
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/qt/QtApp.h"
#include "ui/qt/QtResources.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  // The interface is Chinese, so Qt's own buttons and dialogs are too.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_zh_CN"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  QIcon icon;
  icon.addFile(QString::fromLatin1(ui::qt::kIcon16Resource), QSize(16, 16));
  icon.addFile(QString::fromLatin1(ui::qt::kIcon32Resource), QSize(32, 32));
  QApplication::setWindowIcon(icon);

  // Made after the translator and icon are installed, and destroyed before the QApplication it
  // needs.
  ui::qt::QtApp app;
  app.Start();
  return QApplication::exec();
}
