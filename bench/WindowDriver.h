#pragma once

// Drives the real program as a user would, for the window benchmarks and the
// memory tool: on the display DISPLAY names (the xcb platform) when there is
// one, offscreen otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "ui/qt/QtApp.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace bench {

// Picks the platform before the application starts, and says which.
inline std::string ChooseQtPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
  }
  std::string platform = qgetenv("QT_QPA_PLATFORM").toStdString();
  if (platform == "xcb") platform += " on DISPLAY " + qgetenv("DISPLAY").toStdString();
  return platform;
}

inline QApplication& Application() {
  static QApplication* application = [] {
    ChooseQtPlatform();
    static int argc = 1;
    static char name[] = "vomlix_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *application;
}

class NoOpener : public ui::FileOpener {
 public:
  bool Open(const std::string&) override { return true; }
};

// Answers each window of the program as it is shown, from the event loop that
// shows it: no timer looks for it in between.
class Answerer : public QObject {
 public:
  Answerer() { Application().installEventFilter(this); }
  ~Answerer() override { Application().removeEventFilter(this); }

  // The next file dialog gets this path.
  QString fileToOpen;
  // Each message box, once it is painted on screen; it is then closed with OK.
  std::function<void(QMessageBox&)> onMessage;
  // When the last message box was shown, before the window manager mapped it.
  std::chrono::steady_clock::time_point messageShown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    if (event->type() == QEvent::Paint) {
      auto* box = qobject_cast<QMessageBox*>(widget->window());
      if (box != nullptr && box == unpaintedBox_) {
        unpaintedBox_ = nullptr;
        if (onMessage) onMessage(*box);
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
      }
      return false;
    }
    if (event->type() != QEvent::Show || !widget->isWindow()) return false;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
      messageShown = std::chrono::steady_clock::now();
      unpaintedBox_ = box;
    } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileToOpen);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    } else if (widget->objectName() == QLatin1String("ParameterDialog")) {
      // The defaults, confirmed with Enter.
      QCoreApplication::postEvent(widget->findChild<QLineEdit*>(QStringLiteral("txtXStart")),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    }
    return false;
  }

 private:
  QMessageBox* unpaintedBox_ = nullptr;
};

// Points at `at` and double-clicks: its colour is chosen and the whole picture
// becomes the region.
inline void ChooseColourAt(ui::qt::QtApp& program, QPoint at) {
  QWidget& area = program.Window().PictureBox().Area();
  qt_test::Click(area, at, Qt::RightButton);  // clears a choice
  qt_test::DoubleClick(area, at);
  QApplication::processEvents();
}

inline QAction& Menu(ui::qt::QtApp& program, const char* name) {
  return *qt_test::MenuAction(program.Window(), name);
}

// Runs the event loop for `ms` milliseconds: the server's answers, paints and
// the window manager's moves come in.
inline void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One pass of the event loop up to the point where it would wait, as after a
// command when the program goes back to waiting for the user.
inline void UntilIdle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

// Opens `path` through the File menu, as the user would, and closes the
// message that gives its size.
inline void OpenThroughTheMenu(ui::qt::QtApp& program, Answerer& answerer, const QString& path) {
  answerer.fileToOpen = path;
  Menu(program, "mnuOpen").trigger();
}

}  // namespace bench
