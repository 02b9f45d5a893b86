#pragma once

#include <Qt>
#include <functional>

class QMouseEvent;

namespace ui::qt {

// What a control reports of a pointer event: buttons as the sum of 1 (left),
// 2 (right) and 4 (middle); shift as the sum of 1 (Shift), 2 (Ctrl) and 4 (Alt);
// x and y in pixels from the control's top-left corner.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

int ButtonSum(Qt::MouseButtons buttons);
int ShiftState(Qt::KeyboardModifiers modifiers);
// Reports `button` (the one pressed, or all held) and the event's place to `handler`.
void Report(const MouseHandler& handler, int button, const QMouseEvent& event);

}  // namespace ui::qt
