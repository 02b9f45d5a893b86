#pragma once

#include <QImage>

#include "ui/toolkit/Picture.h"

namespace ui::qt {

// A picture as loaded or pasted, held opaque in one 32-bit format
// (QImage::Format_RGB32) so that every pixel is the colour shown.
class QtPicture : public Picture {
 public:
  // Converts once: indexed pictures are expanded, pictures with alpha are laid over white.
  static std::shared_ptr<const QtPicture> FromImage(QImage image);

  explicit QtPicture(QImage opaqueRgb32);
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace ui::qt
