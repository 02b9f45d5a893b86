#pragma once

#include "digitiser/PixelReader.h"
#include "ui/toolkit/Picture.h"

namespace ui {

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

}  // namespace ui
