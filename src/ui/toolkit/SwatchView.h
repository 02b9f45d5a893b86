#pragma once

#include "digitiser/Colour.h"

namespace ui {

// `shpColor`, the colour swatch; geometry in twips of the window.
class SwatchView {
 public:
  virtual ~SwatchView() = default;
  virtual digitiser::ColourValue FillColour() const = 0;
  virtual void SetFillColour(digitiser::ColourValue colour) = 0;
  virtual float Left() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
};

}  // namespace ui
