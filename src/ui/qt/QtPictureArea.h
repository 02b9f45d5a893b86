#pragma once

#include <QWidget>
#include <Qt>
#include <functional>

class QMouseEvent;
class QPainter;
class QRegion;

namespace ui::qt {

// What a control reports of a pointer event: buttons as the sum of 1 (left),
// 2 (right) and 4 (middle); shift as the sum of 1 (Shift), 2 (Ctrl) and 4 (Alt);
// x and y in pixels from the control's top-left corner.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

int ButtonSum(Qt::MouseButtons buttons);
int ShiftState(Qt::KeyboardModifiers modifiers);
// Reports `button` (the one pressed, or all held) and the event's place to `handler`.
void Report(const MouseHandler& handler, int button, const QMouseEvent& event);

// The picture box's inner area: the box paints it, and it reports the pointer in
// its own pixels.
class QtPictureArea : public QWidget {
 public:
  // Paints every pixel of the region.
  using Painter = std::function<void(QPainter&, const QRegion&)>;

  QtPictureArea(QWidget* parent, Painter paint);

  MouseHandler onMouseMove;
  MouseHandler onMouseDown;
  std::function<void()> onDblClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Painter paint_;
};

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
