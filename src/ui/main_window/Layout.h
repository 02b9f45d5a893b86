#pragma once

// Where the main window puts itself and the parameter dialog around the picture
// box, in twips.

#include "ui/toolkit/MainWindowView.h"

namespace ui::main_window_layout {

inline constexpr float kRightOfSwatch = 300.0f;
inline constexpr float kBelowBoxForWindow = 900.0f;
// A picture box whose bottom would come closer than this to the screen's is cut down.
inline constexpr float kBelowBoxForScreen = 1300.0f;
inline constexpr float kBoxToSwatch = 100.0f;
// Centring after a new picture leaves this much more room right and below.
inline constexpr float kCentringWidthOffset = 100.0f;
inline constexpr float kCentringHeightOffset = 500.0f;
// The parameter dialog stands this much above the screen's centre, twice over.
inline constexpr float kParameterDialogLift = 500.0f;

// The window's width and height around the picture box and the swatch.
inline float WindowWidthAround(const PictureBoxView& picBmp, const SwatchView& shpColor) {
  return picBmp.Left() + picBmp.Width() + shpColor.Width() + kRightOfSwatch;
}
inline float WindowHeightAround(const PictureBoxView& picBmp) {
  return picBmp.Height() + picBmp.Top() + kBelowBoxForWindow;
}

}  // namespace ui::main_window_layout
