#include "ui/qt/QtPictureBox.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>

#include "ui/qt/QtColours.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureControl.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {
constexpr int kBorder = 1;
}

QtPictureBox::QtPictureBox(QWidget* parent)
    : QWidget(parent),
      area_(new QtPictureArea(this, [this]() -> const QImage& { return ComposedImage(); })),
      pixels_(*this) {
  setObjectName(QStringLiteral("picBmp"));
  area_->setObjectName(QStringLiteral("picBmpInner"));
  Resize(2 * kBorder, 2 * kBorder);
}

QtPictureBox::~QtPictureBox() = default;

float QtPictureBox::Left() const { return static_cast<float>(PixelsToTwips(x())); }
float QtPictureBox::Top() const { return static_cast<float>(PixelsToTwips(y())); }
float QtPictureBox::Width() const { return static_cast<float>(PixelsToTwips(width())); }
float QtPictureBox::Height() const { return static_cast<float>(PixelsToTwips(height())); }

void QtPictureBox::SetWidth(float twips) { Resize(TwipsToPixels(twips), height()); }

void QtPictureBox::SetHeight(float twips) { Resize(width(), TwipsToPixels(twips)); }

float QtPictureBox::InnerWidth() const { return static_cast<float>(area_->width()); }
float QtPictureBox::InnerHeight() const { return static_cast<float>(area_->height()); }

void QtPictureBox::SetPicture(PicturePtr picture) {
  auto qtPicture = std::dynamic_pointer_cast<const QtPicture>(picture);
  if (!qtPicture) return;
  picture_ = std::move(qtPicture);
  Resize(picture_->Width() + 2 * kBorder, picture_->Height() + 2 * kBorder);
}

PicturePtr QtPictureBox::GetPicture() const { return picture_; }

void QtPictureBox::Repaint() {
  area_->repaint();
  repaint();
}

void QtPictureBox::AddOverlay(const QtOverlay& overlay) {
  overlays_.push_back(&overlay);
  Restale();
}

void QtPictureBox::RemoveOverlay(const QtOverlay& overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &overlay), overlays_.end());
  Restale();
}

void QtPictureBox::OverlayChanged() { Restale(); }

void QtPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The inner area follows at once: a hidden widget gets its resize event only when shown.
void QtPictureBox::Resize(int outerWidth, int outerHeight) {
  outerWidth = std::max(0, outerWidth);
  outerHeight = std::max(0, outerHeight);
  resize(outerWidth, outerHeight);
  area_->setGeometry(kBorder, kBorder, std::max(0, outerWidth - 2 * kBorder),
                     std::max(0, outerHeight - 2 * kBorder));
  Restale();
}

void QtPictureBox::Restale() {
  stale_ = true;
  area_->update();
}

void QtPictureBox::Compose() const {
  stale_ = false;
  const QSize inner = area_->size();
  if (composed_.size() != inner) composed_ = QImage(inner, QImage::Format_RGBX8888);
  composedPixels_ = {};
  if (composed_.isNull()) return;

  composed_.fill(WindowBackgroundColour());
  if (picture_) {
    QPainter painter(&composed_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), picture_->Image(), QRect(QPoint(0, 0), inner));
  }
  for (const QtOverlay* overlay : overlays_) overlay->DrawInto(composed_);

  composedPixels_.bits = reinterpret_cast<const std::uint32_t*>(composed_.constBits());
  composedPixels_.stride = composed_.bytesPerLine() / 4;
  composedPixels_.width = composed_.width();
  composedPixels_.height = composed_.height();
}

digitiser::ColourValue QtBoxPixels::PixelAt(std::int32_t column, std::int32_t row) const {
  // Fetched per call: a new picture or overlay may have come since the last read.
  const QtPictureBox::ComposedPixels& pixels = box_.Composed();
  if (column < 0 || row < 0 || column >= pixels.width || row >= pixels.height) {
    return digitiser::kNoColour;
  }
  // Format_RGBX8888 keeps the bytes R, G, B, X: read little-endian, red is lowest.
  const std::uint32_t stored = pixels.bits[static_cast<qsizetype>(row) * pixels.stride + column];
  return qFromLittleEndian(stored) & 0x00FFFFFFu;
}

}  // namespace ui::qt
