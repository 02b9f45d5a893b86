#pragma once

class QWidget;

namespace ui::qt {

// Places a child widget in twips relative to its parent, rounded to pixels.
void PlaceInTwips(QWidget& widget, double left, double top, double width, double height);

// A top-level window's outer geometry (its frame included) in twips; also
// before it is first shown, once its native window exists.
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
