/*
 * Each call builds a new view, which the caller owns outright.
 */
#include "ui/qt/QtAboutBox.h"

#include "ui/qt/QtAboutBoxView.h"

namespace ui::qt {

std::unique_ptr<AboutBoxView> QtAboutBoxFactory::Create(AboutBoxEvents& events) {
  return std::make_unique<QtAboutBoxView>(events);
}

}  // namespace ui::qt
