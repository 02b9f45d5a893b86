#pragma once

// A dialog's Qt view made by its factory over recorded events, with helpers to
// reach its window's controls and to let its events settle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <memory>

namespace qt_test {

// Handles what is pending, deletions the windows left to the event loop included.
inline void Settle() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

inline void PressKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

template <typename Events, typename Factory, typename ViewInterface, typename QtView>
class DialogViewTest : public ::testing::Test {
 protected:
  DialogViewTest() : view(factory.Create(events)) {}
  ~DialogViewTest() override {
    view.reset();
    Settle();
  }

  auto& Window() const { return static_cast<QtView&>(*view).Window(); }
  template <typename Widget>
  Widget& Child(const char* name) const {
    auto* child = Window().template findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }
  void ShowAndSettle() {
    view->Show();
    Settle();
  }

  Events events;
  Factory factory;
  std::unique_ptr<ViewInterface> view;
};

}  // namespace qt_test
