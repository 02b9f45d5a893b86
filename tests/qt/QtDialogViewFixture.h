#pragma once

// A dialog's Qt window made over recorded events, with helpers to reach its
// controls and to let its events settle.
#include <gtest/gtest.h>

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

#include "QtTestSupport.h"
#include "ui/toolkit/Dialogs.h"

namespace qt_test {

// Counts what a dialog's window reports; runs the hooks inside the report.
class RecordingDialogEvents : public ui::DialogEvents {
 public:
  void OnActivate() override { ++activations; }
  void OnOk() override {
    ++okClicks;
    if (onOk) onOk();
  }
  void OnClose() override {
    ++closings;
    if (onClose) onClose();
  }
  int activations = 0, okClicks = 0, closings = 0;
  std::function<void()> onOk, onClose;
};

template <typename Dialog, typename View>
class DialogViewTest : public ::testing::Test {
 protected:
  DialogViewTest() : view(new Dialog(events)) {}
  ~DialogViewTest() override {
    view.reset();
    Settle();
  }

  Dialog& Window() const { return dynamic_cast<Dialog&>(*view); }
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

  struct Placed {
    const char* name;
    const char* text;  // caption or first text
    QRect pixels;      // in its parent, at 15 twips per pixel
  };
  // Each `Widget` named in `places` shows its text at its place in `parent`.
  template <typename Widget>
  void ExpectPlaced(std::initializer_list<Placed> places, const char* parent) const {
    for (const Placed& c : places) {
      const Widget& widget = Child<Widget>(c.name);
      EXPECT_EQ(widget.geometry(), c.pixels) << c.name;
      EXPECT_EQ(widget.text().toStdString(), c.text) << c.name;
      EXPECT_EQ(widget.parentWidget()->objectName().toStdString(), parent) << c.name;
    }
  }

  // The title bar's close button, with the view destroyed inside the report as
  // the window logic does when it unloads the dialog there.
  void ExpectTheCloseButtonReportsCloseAndTheViewMayGoInsideTheReport() {
    ShowAndSettle();
    QPointer<QWidget> window = &Window();
    events.onClose = [this] { view.reset(); };
    window->close();
    EXPECT_EQ(events.closings, 1);
    EXPECT_EQ(events.okClicks, 0);
    EXPECT_EQ(view, nullptr);
    ASSERT_FALSE(window.isNull());  // deleted later, not inside its own close event
    EXPECT_FALSE(window->isVisible());
    Settle();
    EXPECT_TRUE(window.isNull());
  }

  RecordingDialogEvents events;
  ui::DialogPtr<View> view;
};

}  // namespace qt_test
