/*
 * Converts through a factor looked up on each call, taking 96 dpi when there is no screen or its
 * value is not positive.
 */
#include "ui/qt/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui::qt {

double TwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel(); }

// At 15 twips per pixel, 22 gives 1 and 23 gives 2.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

}  // namespace ui::qt
