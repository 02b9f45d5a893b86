#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "digitiser/PixelReader.h"
#include "ui/toolkit/MainWindowView.h"

namespace ui::qt {

class QtOverlay;
class QtPicture;
class QtPictureArea;
class QtPictureBox;

// Reads the picture box's composed buffer directly: what the box shows, overlays
// included, whatever lies over the window on screen.
class QtBoxPixels : public digitiser::PixelReader {
 public:
  explicit QtBoxPixels(const QtPictureBox& box) : box_(box) {}
  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override;

 private:
  const QtPictureBox& box_;
};

// `picBmp`: a one-pixel border around an inner area that shows the picture's
// top-left part. It keeps one buffer of what the inner area shows (the picture
// and the visible overlays), paints from it and reads pixels from it.
class QtPictureBox : public QWidget, public PictureBoxView {
 public:
  struct ComposedPixels {
    const std::uint32_t* bits = nullptr;
    qsizetype stride = 0;  // in pixels
    int width = 0;
    int height = 0;
  };

  explicit QtPictureBox(QWidget* parent);
  ~QtPictureBox() override;

  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  float InnerWidth() const override;
  float InnerHeight() const override;
  // A null picture changes nothing.
  void SetPicture(PicturePtr picture) override;
  PicturePtr GetPicture() const override;
  const digitiser::PixelReader& Pixels() const override { return pixels_; }
  void Repaint() override;

  // The inner area: the pointer's events, and the parent of the handles' widgets.
  QtPictureArea& Area() { return *area_; }

  // Overlays are drawn in the order added; each says when it changed.
  void AddOverlay(const QtOverlay& overlay);
  void RemoveOverlay(const QtOverlay& overlay);
  void OverlayChanged();

  // What the inner area shows now, Format_RGBX8888.
  const ComposedPixels& Composed() const {
    if (stale_) Compose();
    return composedPixels_;
  }
  const QImage& ComposedImage() const {
    if (stale_) Compose();
    return composed_;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Resize(int outerWidth, int outerHeight);
  void Compose() const;
  void Restale();

  QtPictureArea* area_;
  std::shared_ptr<const QtPicture> picture_;
  std::vector<const QtOverlay*> overlays_;
  QtBoxPixels pixels_;
  mutable QImage composed_;
  mutable ComposedPixels composedPixels_;
  mutable bool stale_ = true;
};

}  // namespace ui::qt
