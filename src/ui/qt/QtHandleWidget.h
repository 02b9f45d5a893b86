#pragma once

#include <QWidget>

#include "ui/qt/QtMouse.h"

namespace ui::qt {

// The pointer's target of a drag handle: it paints nothing (the box draws the bar)
// and keeps presses to itself, so the press on a handle never reaches the picture.
class QtHandleWidget : public QWidget {
 public:
  QtHandleWidget(QWidget* parent, Qt::CursorShape cursor);

  MouseHandler onMouseMove;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace ui::qt
