#pragma once

#include <array>

#include "ui/qt/FormDialog.h"
#include "ui/toolkit/Dialogs.h"

class QLineEdit;
class QRadioButton;

namespace ui::qt {

// The parameter dialog's window: five boxes, the data type group and OK, laid
// out in twips on a fixed client area.
class QtParameterDialog : public FormDialog, public ParameterDialogView {
  Q_OBJECT

 public:
  explicit QtParameterDialog(DialogEvents& events);

  std::string Text(ParamBox box) const override;
  void SetText(ParamBox box, const std::string& text) override;
  bool Selected(DataTypeOption option) const override;
  void SetSelected(DataTypeOption option, bool selected) override;
  void Hide() override;
  bool Shown() const override;

 private:
  QLineEdit& Box(ParamBox box) const;
  QRadioButton& Option(DataTypeOption option) const;

  std::array<QLineEdit*, 5> boxes_{};
  std::array<QRadioButton*, 2> options_{};
};

}  // namespace ui::qt
