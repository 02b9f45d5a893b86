#pragma once

#include <QWidget>
#include <functional>

#include "ui/qt/QtMouse.h"

class QImage;

namespace ui::qt {

// The picture box's inner area: paints what the box composed and reports the
// pointer in its own pixels.
class QtPictureArea : public QWidget {
 public:
  using ImageSource = std::function<const QImage&()>;

  QtPictureArea(QWidget* parent, ImageSource shown);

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
  ImageSource shown_;
};

}  // namespace ui::qt
