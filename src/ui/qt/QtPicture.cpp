/*
 * Turns a loaded or pasted image into an opaque picture, or null when there is none.
 */
#include "ui/qt/QtPicture.h"

#include <QPainter>

namespace ui::qt {

namespace {
QImage OverWhite(const QImage& image) {
  QImage opaque(image.size(), QImage::Format_RGB32);
  // A null image, as after a failed allocation, cannot be painted on; FromImage turns it into a
  // null picture.
  if (opaque.isNull()) return opaque;
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  // Blends over the white: a fully transparent pixel ends up white.
  painter.drawImage(0, 0, image);
  return opaque;
}
}  // namespace

std::shared_ptr<const QtPicture> QtPicture::FromImage(QImage image) {
  if (image.isNull()) return nullptr;
  if (image.hasAlphaChannel()) {
    image = OverWhite(image);
  } else {
    image.convertTo(QImage::Format_RGB32);
  }
  if (image.isNull() || image.format() != QImage::Format_RGB32) return nullptr;
  return std::make_shared<const QtPicture>(std::move(image));
}

QtPicture::QtPicture(QImage opaqueRgb32) : image_(std::move(opaqueRgb32)) {}

}  // namespace ui::qt
