#include "ui/qt/QtPictureControl.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "digitiser/Rounding.h"
#include "ui/qt/QtColours.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace ui::qt {

namespace {

// Nearest whole pixel, halves to even whatever the rounding mode; far-off places
// are held where they can do no harm.
int WholePixel(float value) {
  constexpr double kFar = 1.0e8;
  return *digitiser::RoundToInt32(std::clamp(static_cast<double>(value), -kFar, kFar));
}

void DrawDottedBorder(QImage& image, const QRect& place, QRgb colour) {
  if (place.isEmpty()) return;
  const QRect visible = place.intersected(image.rect());
  // Every other pixel along the border, counted from its top-left corner.
  auto dot = [&](int x, int y) {
    if (visible.contains(x, y) && ((x - place.left()) + (y - place.top())) % 2 == 0) {
      image.setPixel(x, y, colour);
    }
  };
  for (int x = visible.left(); x <= visible.right(); ++x) {
    dot(x, place.top());
    dot(x, place.bottom());
  }
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    dot(place.left(), y);
    dot(place.right(), y);
  }
}

void DrawBar(QImage& image, const QRect& place, QRgb colour) {
  const QRect visible = place.intersected(image.rect());
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    for (int x = visible.left(); x <= visible.right(); ++x) image.setPixel(x, y, colour);
  }
}

}  // namespace

QtPictureControl::QtPictureControl(QtPictureBox& box, const QRectF& place)
    : box_(box),
      left_(static_cast<float>(place.left())),
      top_(static_cast<float>(place.top())),
      width_(static_cast<float>(place.width())),
      height_(static_cast<float>(place.height())) {
  box_.AddOverlay(*this);
}

QtPictureControl::QtPictureControl(QtPictureBox& box, const QRectF& place, Qt::CursorShape cursor,
                                   const QString& name)
    : QtPictureControl(box, place) {
  handle_ = new QtHandleWidget(&box_.Area(), cursor);
  handle_->setObjectName(name);
  Changed();
}

QtPictureControl::~QtPictureControl() { box_.RemoveOverlay(*this); }

bool QtPictureControl::SetLeft(float pixels) { return Store(left_, pixels, false); }
bool QtPictureControl::SetTop(float pixels) { return Store(top_, pixels, false); }
bool QtPictureControl::SetWidth(float pixels) { return Store(width_, pixels, true); }
bool QtPictureControl::SetHeight(float pixels) { return Store(height_, pixels, true); }

void QtPictureControl::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void QtPictureControl::SetMouseMoveHandler(MouseHandler handler) {
  if (handle_ != nullptr) handle_->onMouseMove = std::move(handler);
}

QRect QtPictureControl::ShownRect() const {
  return QRect(WholePixel(left_), WholePixel(top_), WholePixel(width_), WholePixel(height_));
}

void QtPictureControl::DrawInto(QImage& composed) const {
  if (!visible_) return;
  const QRgb colour = WindowTextColour().rgb();
  if (handle_ != nullptr) {
    DrawBar(composed, ShownRect(), colour);
  } else {
    DrawDottedBorder(composed, ShownRect(), colour);
  }
}

bool QtPictureControl::Store(float& field, float value, bool isSize) {
  if (!std::isfinite(value) || (isSize && value < 0)) return false;
  field = value;
  Changed();
  return true;
}

void QtPictureControl::Changed() {
  if (handle_ != nullptr) {
    // Widgets have a size limit; far beyond the picture no pointer can reach it anyway.
    constexpr int kReach = 1000000;
    handle_->setGeometry(ShownRect().intersected(QRect(-kReach, -kReach, 2 * kReach, 2 * kReach)));
    handle_->setVisible(visible_);
  }
  box_.OverlayChanged();
}

}  // namespace ui::qt
