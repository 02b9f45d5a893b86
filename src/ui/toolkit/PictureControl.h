#pragma once

namespace ui {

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

}  // namespace ui
