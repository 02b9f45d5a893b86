/*
 * Translates Qt's buttons, modifiers and positions into the plain numbers that the controls' mouse
 * handlers take.
 */
#include "ui/qt/QtMouse.h"

#include <QMouseEvent>

namespace ui::qt {

// Left and middle held together give 1 + 4 = 5; other buttons add nothing, so a side button alone
// gives 0.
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
  // An unset handler is allowed: the event is dropped.
  if (!handler) return;
  const QPointF place = event.position();
  handler(button, ShiftState(event.modifiers()), static_cast<float>(place.x()),
          static_cast<float>(place.y()));
}

}  // namespace ui::qt
