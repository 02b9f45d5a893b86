/*
 * Keeps a rectangle's place as floats and turns it into strokes for the picture box to draw, plus
 * a child widget when it is a handle. Each accepted setter ends in Changed(), which moves the
 * widget first and then tells the box. The box must outlive the control, whose destructor still
 * calls it.
 */
#include "ui/qt/QtPictureControl.h"

#include <algorithm>
#include <cmath>

#include "digitiser/Rounding.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace ui::qt {

namespace {

// Nearest whole pixel, halves to even whatever the rounding mode; far-off places
// are held where they can do no harm.
int WholePixel(float value) {
  constexpr double kFar = 1.0e8;
  // The clamp keeps the value within 32 bits, so the result can be dereferenced; 2.5 gives 2 and
  // 3.5 gives 4.
  return *digitiser::RoundToInt32(std::clamp(static_cast<double>(value), -kFar, kFar));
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
  // The delegated constructor registered the overlay while handle_ was still null; this call gives
  // the new widget its place and keeps it hidden, as visible_ starts false.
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

std::vector<OverlayStroke> QtPictureControl::Strokes() const {
  const QRect place = ShownRect();
  if (!visible_ || place.isEmpty()) return {};
  if (handle_ != nullptr) return {{place, false, {}}};
  // Every other pixel along the border, counted from its top-left corner.
  const QPoint corner = place.topLeft();
  // One shared origin keeps the dots in step on all four edges. right() and bottom() are the last
  // pixels inside: left 10 and width 5 give 14.
  return {{QRect(place.left(), place.top(), place.width(), 1), true, corner},
          {QRect(place.left(), place.bottom(), place.width(), 1), true, corner},
          {QRect(place.left(), place.top(), 1, place.height()), true, corner},
          {QRect(place.right(), place.top(), 1, place.height()), true, corner}};
}

// A refused value leaves the field and the screen untouched. Zero is a valid size, though
// Strokes() then returns nothing.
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
  box_.OverlayChanged(*this);
}

}  // namespace ui::qt
