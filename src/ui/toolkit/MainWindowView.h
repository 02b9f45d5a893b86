/*
 * Gives access to the main window's controls through toolkit interfaces alone. Each comes back as
 * a reference, so an implementation must have all of them in existence whenever it is asked.
 */
#pragma once

#include "ui/toolkit/PictureBoxView.h"
#include "ui/toolkit/PictureControl.h"
#include "ui/toolkit/SwatchView.h"
#include "ui/toolkit/WindowView.h"

namespace ui {

// The controls of the main window.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  virtual WindowView& Window() = 0;
  virtual PictureBoxView& PicBmp() = 0;
  virtual PictureControl& ShpRec() = 0;
  virtual PictureControl& PicUp() = 0;
  virtual PictureControl& PicDown() = 0;
  virtual PictureControl& PicLeft() = 0;
  virtual PictureControl& PicRight() = 0;
  virtual SwatchView& ShpColor() = 0;
};

}  // namespace ui
