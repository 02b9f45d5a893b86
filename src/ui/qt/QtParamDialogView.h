#pragma once

#include "ui/qt/ParamDialogWindow.h"
#include "ui/qt/QtDialogView.h"
#include "ui/toolkit/ParamDialogView.h"

namespace ui::qt {

// The parameter dialog's view over its Qt window: its boxes, its option group,
// and hiding it.
class QtParamDialogView : public QtDialogView<ParamDialogView, ParamDialogWindow> {
 public:
  explicit QtParamDialogView(ParamDialogEvents& events);

  std::string Text(ParamBox box) const override;
  void SetText(ParamBox box, const std::string& text) override;
  bool Selected(DataTypeOption option) const override;
  void SetSelected(DataTypeOption option, bool selected) override;
  void Hide() override;
  bool Shown() const override;
};

}  // namespace ui::qt
