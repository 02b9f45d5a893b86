#pragma once

#include <QPointer>

#include "ui/qt/WindowTwips.h"

namespace ui::qt {

// What the views of the program's dialogs share: geometry in twips (outer
// size), staying on top and showing, over a FormDialog window. Destroying the
// view hides the window at once; the window itself goes when it is safe (it may
// be reporting).
template <typename ViewInterface, typename DialogWindow>
class QtDialogView : public ViewInterface {
 public:
  ~QtDialogView() override {
    if (!window_.isNull()) window_->Dispose();
  }
  QtDialogView(const QtDialogView&) = delete;
  QtDialogView& operator=(const QtDialogView&) = delete;

  float Left() const override { return OuterLeft(*window_); }
  float Top() const override { return OuterTop(*window_); }
  float Width() const override { return OuterWidth(*window_); }
  float Height() const override { return OuterHeight(*window_); }
  void SetLeft(float twips) override { SetOuterLeft(*window_, twips); }
  void SetTop(float twips) override { SetOuterTop(*window_, twips); }
  void KeepOnTop() override { KeepAboveOthers(*window_); }
  void Show() override { window_->ShowActive(); }

  // For tests and the composition: the window itself.
  DialogWindow& Window() const { return *window_; }

 protected:
  explicit QtDialogView(DialogWindow* window) : window_(window) {}

  QPointer<DialogWindow> window_;
};

}  // namespace ui::qt
