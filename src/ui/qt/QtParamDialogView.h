#pragma once

#include <QPointer>

#include "ui/qt/ParamDialogWindow.h"
#include "ui/toolkit/ParamDialogView.h"

namespace ui::qt {

// The parameter dialog's view over its Qt window. Destroying it hides the window
// at once; the window itself goes when it is safe (it may be reporting).
class QtParamDialogView : public ParamDialogView {
 public:
  explicit QtParamDialogView(ParamDialogEvents& events);
  ~QtParamDialogView() override;
  QtParamDialogView(const QtParamDialogView&) = delete;
  QtParamDialogView& operator=(const QtParamDialogView&) = delete;

  std::string Text(ParamBox box) const override;
  void SetText(ParamBox box, const std::string& text) override;
  bool Selected(DataTypeOption option) const override;
  void SetSelected(DataTypeOption option, bool selected) override;
  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void KeepOnTop() override;
  void Show() override;
  void Hide() override;
  bool Shown() const override;

  // For tests and the composition: the window itself.
  ParamDialogWindow& Window() const { return *window_; }

 private:
  QPointer<ParamDialogWindow> window_;
};

}  // namespace ui::qt
