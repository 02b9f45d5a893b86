/*
 * Copies the box's composed image to the screen and turns pointer events into callbacks, one
 * widget pixel to one image pixel.
 */
#include "ui/qt/QtPictureArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui::qt {

QtPictureArea::QtPictureArea(QWidget* parent, ImageSource shown)
    : QWidget(parent), shown_(std::move(shown)) {
  setMouseTracking(true);
  // The image covers the whole area, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtPictureArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Copies just the part to be redrawn; asking for the image may compose it first.
  painter.drawImage(event->rect().topLeft(), shown_(), event->rect());
}

void QtPictureArea::mouseMoveEvent(QMouseEvent* event) {
  Report(onMouseMove, ButtonSum(event->buttons()), *event);
  event->accept();
}

void QtPictureArea::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonSum(event->button());
  if (button != 0) Report(onMouseDown, button, *event);
  event->accept();
}

void QtPictureArea::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void QtPictureArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left button double-clicks: two quick right presses stay two resets.
  if (event->button() == Qt::LeftButton) {
    if (onDblClick) onDblClick();
  } else {
    // Qt sends a double-click in place of the second press, so it is reported here as a press.
    mousePressEvent(event);
  }
  event->accept();
}

}  // namespace ui::qt
