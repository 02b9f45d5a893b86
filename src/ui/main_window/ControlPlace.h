#pragma once

#include "ui/toolkit/MainWindowView.h"

namespace ui {

// Where the rectangle or a handle lies and whether it shows, to put it back.
struct ControlPlace {
  float left = 0, top = 0, width = 0, height = 0;
  bool visible = false;

  static ControlPlace Of(const PictureControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height(), control.Visible()};
  }
  // The values were taken from the control, so none is refused.
  void PutBack(PictureControl& control) const {
    control.SetLeft(left);
    control.SetTop(top);
    control.SetWidth(width);
    control.SetHeight(height);
    control.SetVisible(visible);
  }
};

}  // namespace ui
