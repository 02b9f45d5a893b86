// Placeholder bodies until the dialogs' windows land.
#include "ui/qt/QtAboutBox.h"
#include "ui/qt/QtParamDialog.h"

namespace ui::qt {
std::unique_ptr<ParamDialogView> QtParamDialogFactory::Create(ParamDialogEvents&) {
  return nullptr;
}
std::unique_ptr<AboutBoxView> QtAboutBoxFactory::Create(AboutBoxEvents&) { return nullptr; }
}  // namespace ui::qt
