#pragma once

#include "ui/toolkit/ScreenView.h"

namespace ui::qt {

// The primary screen's whole geometry, in twips.
class QtScreen : public ScreenView {
 public:
  float Width() const override;
  float Height() const override;
};

}  // namespace ui::qt
