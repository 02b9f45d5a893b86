#include "ui/qt/WindowTwips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace ui::qt {

double TwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel(); }

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

namespace {

QMargins OwnFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The frame the window has, or will get once the window system frames it.
QMargins FrameOf(const QWidget& window) {
  std::vector<QMargins> shownFrames;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other->isVisible()) shownFrames.push_back(OwnFrame(*other));
  }
  return ExpectedFrame(OwnFrame(window), shownFrames);
}

QRect OuterPixels(const QWidget& window) { return window.geometry().marginsAdded(FrameOf(window)); }

void MoveOuterTo(QWidget& window, const QPoint& outer) {
  if (!window.testAttribute(Qt::WA_WState_Created)) {
    window.move(outer);  // Qt places the frame there once it knows it
    return;
  }
  // Once its native window exists, Qt places a window by its inside.
  const QMargins frame = FrameOf(window);
  window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace

QMargins ExpectedFrame(const QMargins& own, const std::vector<QMargins>& shownWindows) {
  if (!own.isNull()) return own;
  // Not framed yet (X11 before the first showing): the same window manager frames
  // the program's other windows.
  for (const QMargins& frame : shownWindows) {
    if (!frame.isNull()) return frame;
  }
  return {};
}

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
  MoveOuterTo(window, QPoint(TwipsToPixels(twips), OuterPixels(window).y()));
}

void SetOuterTop(QWidget& window, float twips) {
  MoveOuterTo(window, QPoint(OuterPixels(window).x(), TwipsToPixels(twips)));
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
