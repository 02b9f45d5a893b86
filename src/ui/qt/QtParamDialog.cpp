/*
 * Each call builds a fresh dialog view that reports to `events`.
 */
#include "ui/qt/QtParamDialog.h"

#include "ui/qt/QtParamDialogView.h"

namespace ui::qt {

std::unique_ptr<ParamDialogView> QtParamDialogFactory::Create(ParamDialogEvents& events) {
  return std::make_unique<QtParamDialogView>(events);
}

}  // namespace ui::qt
