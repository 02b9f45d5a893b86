#pragma once

#include <array>

#include "ui/qt/FormDialog.h"
#include "ui/toolkit/ParamDialogView.h"

class QLineEdit;
class QRadioButton;

namespace ui::qt {

// The parameter dialog's window: five boxes, the data type group and OK, laid
// out in twips on a fixed client area.
class ParamDialogWindow : public FormDialog {
  Q_OBJECT

 public:
  explicit ParamDialogWindow(Reports reports);

  QLineEdit& Box(ParamBox box) const;
  QRadioButton& Option(DataTypeOption option) const;

 private:
  std::array<QLineEdit*, 5> boxes_{};
  std::array<QRadioButton*, 2> options_{};
};

}  // namespace ui::qt
