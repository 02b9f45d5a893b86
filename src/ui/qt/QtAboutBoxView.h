#pragma once

#include <QPointer>

#include "ui/qt/AboutBoxWindow.h"
#include "ui/toolkit/AboutBoxView.h"

namespace ui::qt {

// The About box's view over its Qt window. Destroying it hides the window at
// once; the window itself goes when it is safe (it may be reporting).
class QtAboutBoxView : public AboutBoxView {
 public:
  explicit QtAboutBoxView(AboutBoxEvents& events);
  ~QtAboutBoxView() override;
  QtAboutBoxView(const QtAboutBoxView&) = delete;
  QtAboutBoxView& operator=(const QtAboutBoxView&) = delete;

  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void KeepOnTop() override;
  void Show() override;

  // For tests and the composition: the window itself.
  AboutBoxWindow& Window() const { return *window_; }

 private:
  QPointer<AboutBoxWindow> window_;
};

}  // namespace ui::qt
