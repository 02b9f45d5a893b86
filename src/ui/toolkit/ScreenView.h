#pragma once

namespace ui {

// The whole screen, in twips.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
};

}  // namespace ui
