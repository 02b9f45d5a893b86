#pragma once

#include <memory>

#include "ui/toolkit/AboutBoxView.h"

namespace ui::qt {

// Makes the About box's Qt window.
class QtAboutBoxFactory : public AboutBoxFactory {
 public:
  std::unique_ptr<AboutBoxView> Create(AboutBoxEvents& events) override;
};

}  // namespace ui::qt
