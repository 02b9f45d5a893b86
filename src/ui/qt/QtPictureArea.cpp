/*
 * Turns Qt mouse events into handler calls with a button sum, a shift sum and a place, for the
 * picture's inner area and for the drag handles. Both widgets go through Report, which does
 * nothing while no handler is set. The mouse events handled here are all accepted, so they don't
 * travel on to the parent widget.
 */
#include "ui/qt/QtPictureArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui::qt {

// Left and middle held together give 1 + 4 = 5; a button other than these three adds nothing.
int ButtonSum(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) + (buttons.testFlag(Qt::RightButton) ? 2 : 0) +
         (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
         (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

void Report(const MouseHandler& handler, int button, const QMouseEvent& event) {
  if (!handler) return;
  const QPointF place = event.position();
  handler(button, ShiftState(event.modifiers()), static_cast<float>(place.x()),
          static_cast<float>(place.y()));
}

QtPictureArea::QtPictureArea(QWidget* parent, Painter paint)
    : QWidget(parent), paint_(std::move(paint)) {
  setMouseTracking(true);
  // Qt no longer clears the background first, so a pixel that paint_ leaves out would show stale
  // content.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtPictureArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paint_(painter, event->region());
}

void QtPictureArea::mouseMoveEvent(QMouseEvent* event) {
  Report(onMouseMove, ButtonSum(event->buttons()), *event);
  event->accept();
}

void QtPictureArea::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonSum(event->button());
  // A sum of 0 means a button outside the three reported ones.
  if (button != 0) Report(onMouseDown, button, *event);
  event->accept();
}

void QtPictureArea::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Qt delivers the second press of a quick pair here instead of to mousePressEvent; the first was
// already reported as a press.
void QtPictureArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left button double-clicks: two quick right presses stay two resets.
  if (event->button() == Qt::LeftButton) {
    if (onDblClick) onDblClick();
  } else {
    mousePressEvent(event);
  }
  event->accept();
}

QtHandleWidget::QtHandleWidget(QWidget* parent, Qt::CursorShape cursor) : QWidget(parent) {
  setCursor(cursor);
  setMouseTracking(true);
  hide();
}

void QtHandleWidget::mouseMoveEvent(QMouseEvent* event) {
  Report(onMouseMove, ButtonSum(event->buttons()), *event);
  event->accept();
}

void QtHandleWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void QtHandleWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void QtHandleWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace ui::qt
