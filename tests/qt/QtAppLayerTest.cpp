// The program put together, with a stand-in for the desktop's file handler.
#include <gtest/gtest.h>

#include <QApplication>

#include "RecordingOpener.h"
#include "ui/qt/QtApp.h"
#include "ui/qt/QtPictureBox.h"

namespace {

using qt_test::RecordingOpener;

// The opener is compared by address, so a copy would fail. It is declared before the app and
// therefore outlives it.
TEST(QtApp, UsesTheOpenerItIsGivenAndStartsWithTheTitleCardShown) {
  RecordingOpener opener;
  ui::qt::QtApp app(&opener);
  EXPECT_EQ(&app.Services().opener, &opener);

  app.Start();
  QApplication::processEvents();
  EXPECT_TRUE(app.Window().isVisible());
  // The title card is 479 pixels wide, so this width shows that Start loaded it.
  EXPECT_EQ(app.Window().PicBmp().GetPicture()->Width(), 479);
  EXPECT_EQ(&app.Window().PictureBox(),
            app.Window().findChild<ui::qt::QtPictureBox*>(QStringLiteral("picBmp")));
  app.Window().hide();
}

}  // namespace
