/*
 * Converts between Qt colours and packed values, and looks the desktop colours up afresh on each
 * call.
 */
#include "ui/qt/QtColours.h"

#include <QApplication>
#include <QPalette>

namespace ui::qt {

// Alpha is dropped. Red 255, green 128 and blue 0 give 0x000080FF.
digitiser::ColourValue ToColourValue(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return static_cast<digitiser::ColourValue>(rgb.red()) |
         static_cast<digitiser::ColourValue>(rgb.green()) << 8 |
         static_cast<digitiser::ColourValue>(rgb.blue()) << 16;
}

// Bits above the lowest 24 are ignored and the result is opaque.
QColor ToQColor(digitiser::ColourValue colour) {
  return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

QColor WindowBackgroundColour() { return QApplication::palette().color(QPalette::Base); }

QColor WindowTextColour() { return QApplication::palette().color(QPalette::WindowText); }

QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Button); }

}  // namespace ui::qt
