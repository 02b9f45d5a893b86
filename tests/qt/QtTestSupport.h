#pragma once

// What the offscreen tests (and the window bench) do to the real windows as a
// user would: menus, pointer and keys, answers to modal windows, the data file.
// Free of GoogleTest: a helper that cannot do its part says so in its result.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qt_test {

// Handles what is pending, deletions the windows left to the event loop included.
inline void Settle() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// --- menus and windows ---

// The menu command `name` (its object name) of `window`; null when it has none.
inline QAction* MenuAction(const QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

inline std::vector<QWidget*> ShownWindowsNamed(const char* name) {
  std::vector<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name) && window->isVisible()) shown.push_back(window);
  }
  return shown;
}

inline QWidget* ShownWindowNamed(const char* name) {
  const std::vector<QWidget*> shown = ShownWindowsNamed(name);
  return shown.empty() ? nullptr : shown.front();
}

// Runs `act` on the first widget `find` gives, looking again every `pollMs`
// from the event loop that is running (a modal window's own, too).
inline void WhenFound(std::function<QWidget*()> find, std::function<void(QWidget&)> act,
                      int pollMs = 10) {
  QTimer::singleShot(pollMs, [find = std::move(find), act = std::move(act), pollMs]() mutable {
    if (QWidget* widget = find()) {
      act(*widget);
    } else {
      WhenFound(std::move(find), std::move(act), pollMs);
    }
  });
}

// Answers the next modal window (file dialog, message box) once it is open.
inline void AnswerNextModal(std::function<void(QWidget&)> answer) {
  WhenFound(QApplication::activeModalWidget, std::move(answer));
}

// --- answers to modal windows ---

// Types `path` into the file dialog's name box and accepts it. False, and the
// window closed, when `modal` is no file dialog.
inline bool AcceptFileDialog(QWidget& modal, const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(&modal);
  auto* nameBox = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
  if (nameBox == nullptr) {
    modal.close();
    return false;
  }
  nameBox->setText(path);
  QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  return true;
}

struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Reads the message box and closes it with OK. Nothing, and the window
// closed, when `modal` is no message box.
inline std::optional<ShownMessage> CloseMessageBox(QWidget& modal) {
  auto* box = qobject_cast<QMessageBox*>(&modal);
  QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
  if (ok == nullptr) {
    modal.close();
    return std::nullopt;
  }
  ShownMessage shown{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
  ok->click();
  return shown;
}

// Closes the next message box with OK; what it showed goes to `shown`.
inline void CloseNextMessageBox(std::optional<ShownMessage>& shown) {
  AnswerNextModal([&shown](QWidget& modal) { shown = CloseMessageBox(modal); });
}

// Fails the wait of a test or a bench that a modal window would otherwise
// hang: after `ms` every modal window is closed, and whatever `closeAlso` closes.
class ModalWatchdog {
 public:
  explicit ModalWatchdog(std::function<void()> closeAlso = {}, int ms = 30000) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, closeAlso = std::move(closeAlso)] {
      fired_ = true;
      while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      if (closeAlso) closeAlso();
    });
    timer_.start(ms);
  }
  bool Fired() const { return fired_; }

 private:
  QTimer timer_;
  bool fired_ = false;
};

// --- pointer and keys ---

inline void PressKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

// One pointer event at `at`, in the widget's own pixels; `held` are the buttons
// down once it happened.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(&widget, &event);
}

inline void MoveMouse(QWidget& widget, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void Click(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Points at `at` and double-clicks the left button there, event by event as
// Qt delivers a user's double-click.
inline void DoubleClick(QWidget& widget, QPointF at) {
  MoveMouse(widget, at);
  Click(widget, at);
  SendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Presses the left button at `from`, moves to `to` holding it, releases there.
inline void Drag(QWidget& widget, QPointF from, QPointF to) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  MoveMouse(widget, to, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// --- the data file, beside the test binary as beside the program ---

inline QString DataFilePath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/vmlx.txt");
}

// Its bytes; empty when there is none.
inline std::string DataFileText() {
  QFile file(DataFilePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace qt_test
