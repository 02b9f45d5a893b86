// The program put together, with a stand-in for the desktop's file handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "ui/qt/QtApp.h"
#include "ui/qt/QtPictureBox.h"

namespace {

class RecordingOpener : public ui::FileOpener {
 public:
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  std::vector<std::string> opened;
};

TEST(QtApp, UsesTheOpenerItIsGivenAndStartsWithTheTitleCardShown) {
  RecordingOpener opener;
  ui::qt::QtApp app(&opener);
  EXPECT_EQ(&app.Services().opener, &opener);
  app.Services().opener.Open("/tmp/vmlx.txt");
  EXPECT_EQ(opener.opened, std::vector<std::string>({"/tmp/vmlx.txt"}));

  app.Start();
  QApplication::processEvents();
  EXPECT_TRUE(app.MainWindow().isVisible());
  EXPECT_EQ(app.MainWindow().PicBmp().GetPicture()->Width(), 479);
  EXPECT_EQ(&app.MainWindow().PictureBox(),
            app.MainWindow().findChild<ui::qt::QtPictureBox*>(QStringLiteral("picBmp")));
  app.MainWindow().hide();
}

}  // namespace
