#pragma once

#include <QMargins>
#include <vector>

class QWidget;

namespace ui::qt {

// Twips per pixel of the primary screen: 1440 divided by its logical dots per inch
// (15 at 96 dpi).
double TwipsPerPixel();
double PixelsToTwips(double pixels);
// Rounded to the nearest whole pixel, as the toolkit places windows and widgets.
int TwipsToPixels(double twips);

// Places a child widget in twips relative to its parent, rounded to pixels.
void PlaceInTwips(QWidget& widget, double left, double top, double width, double height);

// The frame a window is measured with: its own once it has one, else the first
// frame among those of the program's shown windows (the window manager gives a
// window its frame only when it first shows it), else none.
QMargins ExpectedFrame(const QMargins& own, const std::vector<QMargins>& shownWindows);

// A top-level window's outer geometry (its frame included) in twips; also
// before it is first shown.
float OuterLeft(const QWidget& window);
float OuterTop(const QWidget& window);
float OuterWidth(const QWidget& window);
float OuterHeight(const QWidget& window);
void SetOuterLeft(QWidget& window, float twips);
void SetOuterTop(QWidget& window, float twips);

// Keeps the window above every window that is not kept on top itself, without
// hiding and showing it again when it is visible.
void KeepAboveOthers(QWidget& window);

}  // namespace ui::qt
