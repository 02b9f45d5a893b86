#pragma once

namespace ui::qt {

// Twips per pixel of the primary screen: 1440 divided by its logical dots per inch
// (15 at 96 dpi).
double TwipsPerPixel();
double PixelsToTwips(double pixels);
// Rounded to the nearest whole pixel, as the toolkit places windows and widgets.
int TwipsToPixels(double twips);

}  // namespace ui::qt
