/*
 * Passes pointer moves over a handle on to its callback and swallows the clicks.
 */
#include "ui/qt/QtHandleWidget.h"

#include <QMouseEvent>

namespace ui::qt {

QtHandleWidget::QtHandleWidget(QWidget* parent, Qt::CursorShape cursor) : QWidget(parent) {
  setCursor(cursor);
  // Without tracking, moves would arrive only while a button is held; with it, a bare move reports
  // a button sum of 0.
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
