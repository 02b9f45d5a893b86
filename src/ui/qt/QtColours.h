#pragma once

#include <QColor>

#include "digitiser/Colour.h"

namespace ui::qt {

// Colour values carry red in the lowest byte (0x00BBGGRR).
digitiser::ColourValue ToColourValue(const QColor& colour);
QColor ToQColor(digitiser::ColourValue colour);

// The desktop's colours, from the application palette.
QColor WindowBackgroundColour();
QColor WindowTextColour();
QColor ButtonFaceColour();

}  // namespace ui::qt
