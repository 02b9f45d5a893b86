/*
 * Shows a picture with overlay strokes on top inside a one-pixel border, and answers which colour
 * is shown at a pixel or where a colour first appears in a column. Painting and pixel queries use
 * the same layers: strokes first, then the picture, then the window background. Changes to
 * picture, size or overlays go through Changed, which schedules painting and records what Repaint
 * must paint at once. Column searches use a copy of the picture without the strokes, built on
 * demand and released when the picture or inner size changes, so strokes can move without a
 * rebuild.
 */
#include "ui/qt/QtPictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/qt/QtColours.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {
constexpr int kBorder = 1;
}

// The box starts with its border alone: 2 by 2 pixels outside, 0 by 0 inside.
QtPictureBox::QtPictureBox(QWidget* parent)
    : QWidget(parent),
      area_(new QtPictureArea(
          this, [this](QPainter& painter, const QRegion& region) { PaintArea(painter, region); })),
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

// Inner sizes are in pixels, unlike the outer ones above, which are in twips.
float QtPictureBox::InnerWidth() const { return static_cast<float>(area_->width()); }
float QtPictureBox::InnerHeight() const { return static_cast<float>(area_->height()); }

// A null picture, or one that is not a QtPicture, leaves the box as it was. Otherwise the box
// takes the picture's size plus the border: 100 by 50 pixels gives 102 by 52.
void QtPictureBox::SetPicture(PicturePtr picture) {
  auto qtPicture = std::dynamic_pointer_cast<const QtPicture>(picture);
  if (!qtPicture) return;
  // Freed before the old picture goes: the two copies are never held at once.
  columns_.Release();
  picture_ = std::move(qtPicture);
  Resize(picture_->Width() + 2 * kBorder, picture_->Height() + 2 * kBorder);
  // Needed for a new picture of the same size, where Resize returns early and marks nothing.
  Changed(area_->rect());
}

PicturePtr QtPictureBox::GetPicture() const { return picture_; }

// Paints now, without waiting for the event loop, and just the parts changed since they were last
// painted; PaintArea takes them off the list.
void QtPictureBox::Repaint() {
  if (!unpainted_.isEmpty()) area_->repaint(unpainted_);
}

// Keeps a copy of the strokes, and it is this copy that is painted and searched. The stored
// pointer serves only to find the entry again, so an overlay that changes must call OverlayChanged
// to be seen, and one that goes away must be removed or its strokes stay.
void QtPictureBox::AddOverlay(const QtOverlay& overlay) {
  overlays_.push_back({&overlay, overlay.Strokes()});
  ChangedStrokes(overlays_.back().strokes);
}

void QtPictureBox::RemoveOverlay(const QtOverlay& overlay) {
  const auto entry = std::find_if(overlays_.begin(), overlays_.end(),
                                  [&](const OverlayEntry& e) { return e.overlay == &overlay; });
  if (entry == overlays_.end()) return;
  // Moved out first, because erasing the entry destroys its strokes and their places still have to
  // be repainted.
  const std::vector<OverlayStroke> gone = std::move(entry->strokes);
  overlays_.erase(entry);
  ChangedStrokes(gone);
}

void QtPictureBox::OverlayChanged(const QtOverlay& overlay) {
  const auto entry = std::find_if(overlays_.begin(), overlays_.end(),
                                  [&](const OverlayEntry& e) { return e.overlay == &overlay; });
  if (entry == overlays_.end()) return;
  std::vector<OverlayStroke> strokes = overlay.Strokes();
  if (strokes == entry->strokes) return;
  // After the swap `strokes` holds the old ones and the entry the new ones; both places need
  // painting.
  std::swap(strokes, entry->strokes);
  // Where it was, the picture and the other overlays show again.
  ChangedStrokes(strokes);
  ChangedStrokes(entry->strokes);
}

void QtPictureBox::ReleaseColumnCopy() { columns_.Release(); }

digitiser::ColourValue QtPictureBox::ShownPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= area_->width() || y >= area_->height()) return digitiser::kNoColour;
  return ColourOfRgb32(ShownRgb(x, y));
}

QRgb QtPictureBox::ShownRgb(int x, int y) const {
  for (const OverlayEntry& entry : overlays_) {
    for (const OverlayStroke& stroke : entry.strokes) {
      if (stroke.pixels.contains(x, y) && stroke.Colours(x, y)) return WindowTextColour().rgb();
    }
  }
  if (picture_ && picture_->Image().rect().contains(x, y)) return picture_->Image().pixel(x, y);
  return WindowBackgroundColour().rgb();
}

// Splits the range into rows above, inside and below the area. With a height of 100 and a valid
// column, rows -5 to 120 are searched from 0 to 99 for a real colour, while kNoColour matches at
// -5 at once; from row 10 on, kNoColour first matches at row 100.
std::optional<std::int32_t> QtPictureBox::FirstShownRowOf(digitiser::ColourValue colour,
                                                          std::int32_t column, std::int32_t top,
                                                          std::int32_t bottom) const {
  if (top > bottom) return std::nullopt;
  // Outside the area every pixel is kNoColour, which no pixel inside can be.
  const bool outsideMatches = colour == digitiser::kNoColour;
  const std::int32_t width = area_->width();
  const std::int32_t height = area_->height();
  if (column < 0 || column >= width || top < 0) {
    if (outsideMatches) return top;
    if (column < 0 || column >= width) return std::nullopt;
  }
  const std::int32_t first = std::max(top, 0);
  const std::int32_t last = std::min(bottom, height - 1);
  if (!outsideMatches && first <= last) return FirstRowInside(colour, column, first, last);
  if (outsideMatches && bottom >= height) return std::max(top, height);
  return std::nullopt;
}

// Built at the first search after a release. A null result means that the copy could not be built,
// and the caller must read pixel by pixel.
const QtColumnPixels* QtPictureBox::ColumnCopy() const {
  if (columns_.Empty() && !columns_.Build(picture_ ? &picture_->Image() : nullptr, area_->size(),
                                          ToColourValue(WindowBackgroundColour()))) {
    return nullptr;
  }
  return &columns_;
}

std::optional<std::int32_t> QtPictureBox::FirstRowInside(digitiser::ColourValue colour,
                                                         std::int32_t column, std::int32_t first,
                                                         std::int32_t last) const {
  const QtColumnPixels* copy = ColumnCopy();
  const bool anyStroke = std::any_of(overlays_.begin(), overlays_.end(),
                                     [](const OverlayEntry& e) { return !e.strokes.empty(); });
  // Without strokes the copy alone gives the answer; without a copy, ShownPixel takes the strokes
  // into account itself.
  if (copy == nullptr || !anyStroke) {
    if (copy != nullptr) return copy->Find(colour, column, first, last);
    for (std::int32_t row = first; row <= last; ++row) {
      if (ShownPixel(column, row) == colour) return row;
    }
    return std::nullopt;
  }
  // In ink, a stroke matches wherever it lies; in another colour it hides what it covers.
  if (colour == ToColourValue(WindowTextColour())) {
    // The picture need not be searched below the first stroke row: with a stroke at row 40, ink in
    // the picture at row 25 wins, and ink at row 60 no longer matters.
    const std::optional<std::int32_t> stroke = FirstCoveredRow(column, first, last);
    const std::optional<std::int32_t> picture =
        copy->Find(colour, column, first, stroke ? *stroke : last);
    return picture ? picture : stroke;
  }
  // A match under a stroke is not visible, so the search resumes one row below it: a hit at row 30
  // that is covered continues from row 31.
  for (std::int32_t from = first; from <= last;) {
    const std::optional<std::int32_t> row = copy->Find(colour, column, from, last);
    if (!row || !Covered(column, *row)) return row;
    from = *row + 1;
  }
  return std::nullopt;
}

bool QtPictureBox::Covered(int x, int y) const {
  for (const OverlayEntry& entry : overlays_) {
    for (const OverlayStroke& stroke : entry.strokes) {
      if (stroke.pixels.contains(x, y) && stroke.Colours(x, y)) return true;
    }
  }
  return false;
}

// Finds the topmost stroke row of column x by computing one candidate for each stroke instead of
// walking the rows.
std::optional<std::int32_t> QtPictureBox::FirstCoveredRow(int x, std::int32_t first,
                                                          std::int32_t last) const {
  std::optional<std::int32_t> topmost;
  for (const OverlayEntry& entry : overlays_) {
    for (const OverlayStroke& stroke : entry.strokes) {
      if (x < stroke.pixels.left() || x > stroke.pixels.right()) continue;
      std::int32_t row = std::max(first, stroke.pixels.top());
      // Colours alternates down a column: with the origin at (0, 0) and x = 3, row 10 gives the
      // odd sum 13 and is skipped, row 11 gives 14 and is coloured. The step may pass the stroke's
      // end, so the bounds are checked after it.
      if (!stroke.Colours(x, row)) ++row;  // dotted: the next row is coloured
      if (row <= std::min(last, stroke.pixels.bottom()) && (!topmost || row < *topmost)) {
        topmost = row;
      }
    }
  }
  return topmost;
}

void QtPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, hence
  // the -1 to keep them inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The inner area follows at once: a hidden widget gets its resize event only when shown.
void QtPictureBox::Resize(int outerWidth, int outerHeight) {
  outerWidth = std::max(0, outerWidth);
  outerHeight = std::max(0, outerHeight);
  const QSize inner = area_->size();
  resize(outerWidth, outerHeight);
  area_->setGeometry(kBorder, kBorder, std::max(0, outerWidth - 2 * kBorder),
                     std::max(0, outerHeight - 2 * kBorder));
  // The column copy depends on the inner size, so it survives a call that leaves that size as it
  // was.
  if (area_->size() == inner) return;
  columns_.Release();
  Changed(area_->rect());
}

void QtPictureBox::Changed(const QRect& area) {
  const QRect part = area.intersected(area_->rect());
  if (part.isEmpty()) return;
  area_->update(part);
  // A hidden area is not recorded, so Repaint has nothing to do for it; Qt paints it when it is
  // shown.
  if (area_->isVisible()) unpainted_ += part;
}

void QtPictureBox::ChangedStrokes(const std::vector<OverlayStroke>& strokes) {
  for (const OverlayStroke& stroke : strokes) Changed(stroke.pixels);
}

void QtPictureBox::PaintArea(QPainter& painter, const QRegion& region) {
  // Done for any paint, whether it came from Repaint or from Qt, so that Repaint does not paint
  // the same part again.
  unpainted_ -= region;
  const QColor background = WindowBackgroundColour();
  const QColor ink = WindowTextColour();
  // A rectangle at a time: clipped to one rectangle, Qt copies an image row by
  // row, where a clip of many rectangles makes it go span by span.
  for (const QRect& rect : region) {
    painter.setClipRect(rect);
    const QRect onPicture = picture_ ? rect.intersected(picture_->Image().rect()) : QRect();
    if (!onPicture.isEmpty()) painter.drawImage(onPicture.topLeft(), picture_->Image(), onPicture);
    // Whatever the picture does not reach gets the background, so that the whole rectangle is
    // covered.
    for (const QRect& rest : QRegion(rect).subtracted(onPicture)) {
      painter.fillRect(rest, background);
    }
    for (const OverlayEntry& entry : overlays_) {
      for (const OverlayStroke& stroke : entry.strokes) {
        const QRect part = stroke.pixels.intersected(rect);
        if (part.isEmpty()) continue;
        if (stroke.dotted) {
          // This overwrites the whole part, gaps between the dots included. Nothing painted before
          // is lost, because ShownPart puts in the picture and the strokes of all overlays.
          painter.drawImage(part.topLeft(), ShownPart(part));
        } else {
          painter.fillRect(part, ink);
        }
      }
    }
  }
}

// The part as shown: dots drawn one by one would each be a span of their own.
QImage QtPictureBox::ShownPart(const QRect& part) const {
  // The image starts at the part's top-left corner, so area coordinates are shifted by that corner
  // when writing. The layers must stay the same as in ShownRgb, or the screen and the pixel
  // queries would disagree.
  QImage image(part.size(), QImage::Format_RGB32);
  image.fill(WindowBackgroundColour());
  const QRect onPicture = picture_ ? part.intersected(picture_->Image().rect()) : QRect();
  for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
    // Reading the row as QRgb relies on the picture being held in a 32-bit format. Without a
    // picture under the part, `onPicture` is empty and the loop does not run.
    const auto* from = reinterpret_cast<const QRgb*>(picture_->Image().constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y - part.top()));
    std::copy(from + onPicture.left(), from + onPicture.right() + 1,
              to + (onPicture.left() - part.left()));
  }
  const QRgb ink = WindowTextColour().rgb();
  for (const OverlayEntry& entry : overlays_) {
    for (const OverlayStroke& stroke : entry.strokes) {
      const QRect covered = stroke.pixels.intersected(part);
      for (int y = covered.top(); y <= covered.bottom(); ++y) {
        // Shifted so that x can stay an area coordinate: with part.left() at 40, x = 42 writes the
        // third pixel of the image's row.
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y - part.top())) - part.left();
        for (int x = covered.left(); x <= covered.right(); ++x) {
          if (stroke.Colours(x, y)) to[x] = ink;
        }
      }
    }
  }
  return image;
}

// Both queries go to the box, so their reader gets the colours as shown, strokes included, and
// kNoColour outside the inner area.
digitiser::ColourValue QtBoxPixels::PixelAt(std::int32_t column, std::int32_t row) const {
  return box_.ShownPixel(column, row);
}

std::optional<std::int32_t> QtBoxPixels::FirstRowOf(digitiser::ColourValue colour,
                                                    std::int32_t column, std::int32_t top,
                                                    std::int32_t bottom) const {
  return box_.FirstShownRowOf(colour, column, top, bottom);
}

}  // namespace ui::qt
