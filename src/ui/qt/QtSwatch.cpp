/*
 * Paints a bordered colour rectangle whose geometry is set and read in twips but held by the
 * widget in whole pixels. A new fill colour only schedules a repaint, and paintEvent() reads it
 * later.
 */
#include "ui/qt/QtSwatch.h"

#include <QPainter>
#include <algorithm>

#include "ui/qt/QtColours.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

QtSwatch::QtSwatch(QWidget* parent) : QWidget(parent), fill_(ToColourValue(ButtonFaceColour())) {
  setObjectName(QStringLiteral("shpColor"));
  // The pointer over the swatch belongs to the window, as over a drawn shape.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QtSwatch::SetFillColour(digitiser::ColourValue colour) {
  fill_ = colour;
  update();
}

float QtSwatch::Left() const { return static_cast<float>(PixelsToTwips(x())); }
float QtSwatch::Width() const { return static_cast<float>(PixelsToTwips(width())); }
float QtSwatch::Height() const { return static_cast<float>(PixelsToTwips(height())); }

// Left() can differ from the value set: at 15 twips per pixel, 100 becomes pixel 7 and reads back
// as 105.
void QtSwatch::SetLeft(float twips) { move(TwipsToPixels(twips), y()); }

void QtSwatch::SetHeight(float twips) { resize(width(), std::max(0, TwipsToPixels(twips))); }

void QtSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  painter.setBrush(ToQColor(fill_));
  // The one-pixel pen draws one pixel beyond the rectangle's size, so without the adjustment the
  // right and bottom borders would be clipped.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui::qt
