#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "digitiser/PixelReader.h"
#include "ui/qt/QtColumnPixels.h"
#include "ui/qt/QtOverlay.h"
#include "ui/toolkit/MainWindowView.h"

class QPainter;

namespace ui::qt {

class QtPicture;
class QtPictureArea;
class QtPictureBox;

// Reads what the picture box shows, overlays included, whatever lies over the
// window on screen.
class QtBoxPixels : public digitiser::PixelReader {
 public:
  explicit QtBoxPixels(const QtPictureBox& box) : box_(box) {}
  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override;
  // Searches a column copy of the picture, built on first use.
  std::optional<std::int32_t> FirstRowOf(digitiser::ColourValue colour, std::int32_t column,
                                         std::int32_t top, std::int32_t bottom) const override;

 private:
  const QtPictureBox& box_;
};

// `picBmp`: a one-pixel border around an inner area that shows the picture's
// top-left part with the overlays over it. It paints them from the picture and
// the overlays' strokes; the scans search a column copy of the picture, with
// the strokes laid over it as they stand at each search.
class QtPictureBox : public QWidget, public PictureBoxView {
 public:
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
  // Paints now what changed since the last paint.
  void Repaint() override;

  // The inner area: the pointer's events, and the parent of the handles' widgets.
  QtPictureArea& Area() { return *area_; }

  // Overlays are drawn in the order added; each says when it changed.
  void AddOverlay(const QtOverlay& overlay);
  void RemoveOverlay(const QtOverlay& overlay);
  void OverlayChanged(const QtOverlay& overlay);

  // Frees the column copy (before a new picture is decoded, say); the next
  // search builds it again.
  void ReleaseColumnCopy();

  // What the inner area shows at a pixel, kNoColour outside it.
  digitiser::ColourValue ShownPixel(int x, int y) const;
  // As digitiser::PixelReader::FirstRowOf over ShownPixel.
  std::optional<std::int32_t> FirstShownRowOf(digitiser::ColourValue colour, std::int32_t column,
                                              std::int32_t top, std::int32_t bottom) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct OverlayEntry {
    const QtOverlay* overlay;
    std::vector<OverlayStroke> strokes;  // as last shown
  };

  void Resize(int outerWidth, int outerHeight);
  // The column copy, built when missing; null when there is no memory for it.
  const QtColumnPixels* ColumnCopy() const;
  // Between rows `first` and `last` of the area.
  std::optional<std::int32_t> FirstRowInside(digitiser::ColourValue colour, std::int32_t column,
                                             std::int32_t first, std::int32_t last) const;
  bool Covered(int x, int y) const;
  std::optional<std::int32_t> FirstCoveredRow(int x, std::int32_t first, std::int32_t last) const;
  // The screen follows a change inside `area`.
  void Changed(const QRect& area);
  void ChangedStrokes(const std::vector<OverlayStroke>& strokes);
  void PaintArea(QPainter& painter, const QRegion& region);
  // Inside the area.
  QRgb ShownRgb(int x, int y) const;
  QImage ShownPart(const QRect& part) const;

  QtPictureArea* area_;
  std::shared_ptr<const QtPicture> picture_;
  std::vector<OverlayEntry> overlays_;
  QtBoxPixels pixels_;
  // The picture alone: an overlay's change leaves it as it is.
  mutable QtColumnPixels columns_;
  // Changed since the last paint.
  QRegion unpainted_;
};

}  // namespace ui::qt
