#pragma once

#include <memory>

#include "ui/toolkit/ParamDialogView.h"

namespace ui::qt {

// Makes the parameter dialog's Qt window.
class QtParamDialogFactory : public ParamDialogFactory {
 public:
  std::unique_ptr<ParamDialogView> Create(ParamDialogEvents& events) override;
};

}  // namespace ui::qt
