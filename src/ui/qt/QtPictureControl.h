#pragma once

#include <QRect>
#include <QRectF>
#include <vector>

#include "ui/qt/QtOverlay.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/toolkit/MainWindowView.h"

namespace ui::qt {

class QtHandleWidget;
class QtPictureBox;

// `shpRec` (a dotted border, the pointer passes through it to the picture) or a
// drag handle (a solid bar with a widget of its own for the pointer). Keeps its
// place as floats, halves included, and shows it at whole pixels.
class QtPictureControl : public PictureControl, public QtOverlay {
 public:
  // The dotted rectangle.
  QtPictureControl(QtPictureBox& box, const QRectF& place);
  // A handle, with the pointer shape shown over it.
  QtPictureControl(QtPictureBox& box, const QRectF& place, Qt::CursorShape cursor,
                   const QString& name);
  ~QtPictureControl() override;
  QtPictureControl(const QtPictureControl&) = delete;
  QtPictureControl& operator=(const QtPictureControl&) = delete;

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  bool SetLeft(float pixels) override;
  bool SetTop(float pixels) override;
  bool SetWidth(float pixels) override;
  bool SetHeight(float pixels) override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;

  // The rectangle's border dotted from its top-left corner, or the handle's bar.
  std::vector<OverlayStroke> Strokes() const override;

  // The pointer's moves over a handle, relative to it; nothing for the rectangle.
  void SetMouseMoveHandler(MouseHandler handler);
  // Where it shows, in whole pixels of the picture.
  QRect ShownRect() const;

 private:
  bool Store(float& field, float value, bool isSize);
  void Changed();

  QtPictureBox& box_;
  QtHandleWidget* handle_ = nullptr;
  float left_;
  float top_;
  float width_;
  float height_;
  bool visible_ = false;
};

}  // namespace ui::qt
