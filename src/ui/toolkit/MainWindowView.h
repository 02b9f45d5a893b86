#pragma once

#include <string>

#include "digitiser/Colour.h"
#include "digitiser/PixelReader.h"
#include "ui/toolkit/Picture.h"

// The main window and its controls, as its logic sees them.
namespace ui {

// A top-level window. Geometry in twips (1440 to the inch), outer size: frame and
// menu bar included. The toolkit may round what is set to whole pixels; callers
// read values back rather than remember them.
class WindowView {
 public:
  virtual ~WindowView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // The caption last set, whatever the display shows yet.
  virtual std::string Caption() const = 0;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
};

// `shpRec` or a drag handle, placed in picture pixels as single-precision floats.
// A negative (or not finite) width or height is refused: the setter returns false
// and the old value stays. 0, and negative left and top, are accepted.
class PictureControl {
 public:
  virtual ~PictureControl() = default;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual bool SetLeft(float pixels) = 0;
  virtual bool SetTop(float pixels) = 0;
  virtual bool SetWidth(float pixels) = 0;
  virtual bool SetHeight(float pixels) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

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

// `picBmp`: its outer place in twips of the window (a one-pixel border each
// side), its inner size in whole pixels, the picture it shows and what it shows.
class PictureBoxView {
 public:
  virtual ~PictureBoxView() = default;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
  virtual float InnerWidth() const = 0;
  virtual float InnerHeight() const = 0;
  // The box sizes itself to the new picture.
  virtual void SetPicture(PicturePtr picture) = 0;
  virtual PicturePtr GetPicture() const = 0;
  // Reads what the box shows now: the picture with the visible overlays. Stays
  // valid for the window's life, also across new pictures.
  virtual const digitiser::PixelReader& Pixels() const = 0;
  virtual void Repaint() = 0;
};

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
