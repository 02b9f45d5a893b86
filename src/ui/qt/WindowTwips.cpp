#include "ui/qt/WindowTwips.h"

#include <QWidget>
#include <QWindow>

#include "ui/qt/Twips.h"

namespace ui::qt {

namespace {

QRect OuterPixels(const QWidget& window) {
  // frameGeometry() knows the frame only once the window is visible; the native
  // window knows its margins as soon as it exists.
  if (window.isVisible() || window.windowHandle() == nullptr) return window.frameGeometry();
  return window.geometry().marginsAdded(window.windowHandle()->frameMargins());
}

}  // namespace

void PlaceInTwips(QWidget& widget, double left, double top, double width, double height) {
  widget.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                     TwipsToPixels(height));
}

float OuterLeft(const QWidget& window) {
  return static_cast<float>(PixelsToTwips(OuterPixels(window).x()));
}

float OuterTop(const QWidget& window) {
  return static_cast<float>(PixelsToTwips(OuterPixels(window).y()));
}

float OuterWidth(const QWidget& window) {
  return static_cast<float>(PixelsToTwips(OuterPixels(window).width()));
}

float OuterHeight(const QWidget& window) {
  return static_cast<float>(PixelsToTwips(OuterPixels(window).height()));
}

void SetOuterLeft(QWidget& window, float twips) {
  window.move(TwipsToPixels(twips), OuterPixels(window).y());
}

void SetOuterTop(QWidget& window, float twips) {
  window.move(OuterPixels(window).x(), TwipsToPixels(twips));
}

void KeepAboveOthers(QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags() | Qt::WindowStaysOnTopHint;
  if (flags == window.windowFlags()) return;
  // setWindowFlags() would hide a visible window; tell the widget and its native
  // window apart instead.
  window.overrideWindowFlags(flags);
  if (window.windowHandle() != nullptr) window.windowHandle()->setFlags(flags);
}

}  // namespace ui::qt
