/*
 * Member-function pointers let one routine move or resize a control in either direction without
 * asking which. A caller picks Horizontal() or Vertical() and then passes the control to each
 * call. An axis stores no control and no coordinates, so one shared instance per direction is
 * enough.
 */
#pragma once

#include "ui/toolkit/MainWindowView.h"

namespace ui {

// One direction of a control's geometry: its position and its size along it.
// Lets the rectangle's four sides share one piece of code.
class ControlAxis {
 public:
  static const ControlAxis& Horizontal() {
    static const ControlAxis axis(&PictureControl::Left, &PictureControl::Width,
                                  &PictureControl::SetLeft, &PictureControl::SetWidth);
    return axis;
  }
  static const ControlAxis& Vertical() {
    static const ControlAxis axis(&PictureControl::Top, &PictureControl::Height,
                                  &PictureControl::SetTop, &PictureControl::SetHeight);
    return axis;
  }

  float Position(const PictureControl& control) const { return (control.*position_)(); }
  float Size(const PictureControl& control) const { return (control.*size_)(); }
  // Hands on the setter's own result; a caller that ignores it, as OnHandleDrag does, reads the
  // size back instead.
  bool SetPosition(PictureControl& control, float value) const {
    return (control.*setPosition_)(value);
  }
  bool SetSize(PictureControl& control, float value) const { return (control.*setSize_)(value); }

 private:
  using Getter = float (PictureControl::*)() const;
  using Setter = bool (PictureControl::*)(float);

  // Both getters have one type and both setters another, so swapped arguments would still compile.
  ControlAxis(Getter position, Getter size, Setter setPosition, Setter setSize)
      : position_(position), size_(size), setPosition_(setPosition), setSize_(setSize) {}

  Getter position_;
  Getter size_;
  Setter setPosition_;
  Setter setSize_;
};

}  // namespace ui
