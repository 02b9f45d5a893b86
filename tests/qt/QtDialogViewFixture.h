#pragma once

// A dialog's Qt window made over recorded events, with helpers to reach its
// controls and to let its events settle.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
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

  RecordingDialogEvents events;
  ui::DialogPtr<View> view;
};

}  // namespace qt_test
