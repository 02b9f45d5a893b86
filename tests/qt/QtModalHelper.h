#pragma once

// Answers the next modal window (file dialog, message box) from the event loop
// that the modal call runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace qt_test {

inline void AnswerNextModal(std::function<void(QWidget&)> answer) {
  QTimer::singleShot(10, [answer = std::move(answer)]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      AnswerNextModal(std::move(answer));  // not open yet: look again
      return;
    }
    answer(*modal);
  });
}

}  // namespace qt_test
