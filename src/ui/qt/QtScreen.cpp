/*
 * Asks for the primary screen's size on every call, so a changed resolution shows at once; without
 * a screen the size is the invalid QSize(), -1 by -1.
 */
#include "ui/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/Twips.h"

namespace ui::qt {

namespace {
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize();
}
}  // namespace

float QtScreen::Width() const { return static_cast<float>(PixelsToTwips(ScreenSize().width())); }

float QtScreen::Height() const { return static_cast<float>(PixelsToTwips(ScreenSize().height())); }

}  // namespace ui::qt
