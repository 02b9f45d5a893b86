// The picture box shows and reads the same pixels: what it paints bit by bit as
// overlays change, what a column search finds, and what a pixel read gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "ProgramFixture.h"
#include "digitiser/Recognition.h"
#include "ui/qt/QtColours.h"
#include "ui/qt/QtPicture.h"

namespace {

using digitiser::ColourValue;

constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Bands of colour, with a few colours met again lower down.
QImage BandedPicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image.setPixel(x, y, qRgb((x / 7) * 30, (y / 5) * 30, ((x + y) % 3) * 100));
    }
  }
  return image;
}

class PictureBoxReadingTest : public qt_test::ProgramTest {
 protected:
  PictureBoxReadingTest() {
    Box().SetPicture(ui::qt::QtPicture::FromImage(BandedPicture()));
    QApplication::processEvents();
  }

  ui::qt::QtPictureBox& Box() { return app.Window().PictureBox(); }
  const digitiser::PixelReader& Pixels() { return app.Window().PicBmp().Pixels(); }
  ColourValue Ink() { return ui::qt::ToColourValue(ui::qt::WindowTextColour()); }

  static void Place(ui::PictureControl& control, float left, float top, float width, float height) {
    control.SetLeft(left);
    control.SetTop(top);
    control.SetWidth(width);
    control.SetHeight(height);
    control.SetVisible(true);
  }

  // The rectangle and the handles where they cross each other and leave the area.
  void ShowOverlays() {
    Place(app.Window().ShpRec(), 5, 4, 30, 20);
    Place(app.Window().PicUp(), 5, 3, 30, 1);
    Place(app.Window().PicLeft(), 4, 4, 1, 20);
    Place(app.Window().PicRight(), 20, 2, 1, 50);
    Place(app.Window().PicDown(), 50, 30, 30, 1);
  }

  // What the window system holds of the inner area: the paints as they came.
  QImage OnScreen() {
    QWidget& area = PictureArea();
    QWidget* window = area.window();
    const QPoint at = area.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  void ExpectScreenShowsWhatIsRead(const char* when) {
    QApplication::processEvents();
    const QImage shown = OnScreen();
    ASSERT_EQ(shown.size(), PictureArea().size()) << when;
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (ui::qt::ToColourValue(QColor(shown.pixel(x, y))) != Pixels().PixelAt(x, y)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << when;
  }

  // The same search, pixel by pixel. Every row above the area reads as row -1
  // does and every row below it as row `height`, so those stretches are read once.
  std::optional<std::int32_t> ReadDownTheColumn(ColourValue colour, int column, std::int32_t top,
                                                std::int32_t bottom) {
    const std::int64_t height = PictureArea().height();
    for (std::int64_t row = top; row <= bottom;) {
      const std::int64_t standIn = std::clamp<std::int64_t>(row, -1, height);
      if (Pixels().PixelAt(column, static_cast<std::int32_t>(standIn)) == colour) {
        return static_cast<std::int32_t>(row);
      }
      row = row < -1 ? -1 : (row >= height ? std::int64_t(bottom) + 1 : row + 1);
    }
    return std::nullopt;
  }

  void ExpectSearchesAgreeWithPixelReads(const char* when) {
    const int width = PictureArea().width();
    const int height = PictureArea().height();
    std::set<ColourValue> colours = {Ink(), digitiser::kNoColour, 0x00123456u};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) colours.insert(Pixels().PixelAt(x, y));
    }
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int32_t ranges[][2] = {{0, height - 1},    {3, 17},   {-5, height + 5}, {10, 9},
                                      {height - 1, kMax}, {kMin, 2}, {height, kMax},   {4, 4}};
    int wrong = 0;
    for (ColourValue colour : colours) {
      for (int column = -2; column <= width + 1; ++column) {
        for (const auto& [top, bottom] : ranges) {
          if (Pixels().FirstRowOf(colour, column, top, bottom) ==
              ReadDownTheColumn(colour, column, top, bottom)) {
            continue;
          }
          ADD_FAILURE() << when << ": colour " << std::hex << colour << std::dec << " column "
                        << column << " rows " << top << ".." << bottom;
          if (++wrong > 5) return;
        }
      }
    }
  }
};

TEST_F(PictureBoxReadingTest, WhatIsPaintedIsWhatIsReadAsOverlaysComeMoveAndGo) {
  ExpectScreenShowsWhatIsRead("the picture alone");
  ShowOverlays();
  ExpectScreenShowsWhatIsRead("overlays shown");
  app.Window().ShpRec().SetLeft(7);
  app.Window().PicUp().SetVisible(false);
  app.Window().PicRight().SetLeft(33);
  ExpectScreenShowsWhatIsRead("moved and hidden");
  app.Window().PicBmp().Repaint();
  ExpectScreenShowsWhatIsRead("repainted");
}

TEST_F(PictureBoxReadingTest, AColumnSearchFindsWhatReadingPixelByPixelFinds) {
  ExpectSearchesAgreeWithPixelReads("the picture alone");
  ShowOverlays();
  ExpectSearchesAgreeWithPixelReads("overlays shown");
  app.Window().ShpRec().SetTop(9);
  app.Window().PicLeft().SetVisible(false);
  ExpectSearchesAgreeWithPixelReads("moved and hidden");
  // The area grown past the picture shows the background there.
  app.Window().PicBmp().SetWidth((kWidth + 12) * 15.0f);
  app.Window().PicBmp().SetHeight((kHeight + 7) * 15.0f);
  ASSERT_EQ(PictureArea().width(), kWidth + 10);
  ExpectSearchesAgreeWithPixelReads("the area larger than the picture");
  ExpectScreenShowsWhatIsRead("the area larger than the picture");
}

// Gathers what the picture box's inner area paints.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& area) { area.installEventFilter(this); }
  QRegion painted;
  std::int64_t pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const QRegion region = static_cast<QPaintEvent*>(event)->region();
    painted += region;
    for (const QRect& rect : region) pixels += std::int64_t(rect.width()) * rect.height();
    return false;
  }
};

QRegion Border(const QRect& rect) {
  return QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1)));
}

TEST_F(PictureBoxReadingTest, AMovedRectangleRepaintsOnlyTheBordersItLeftAndTook) {
  Place(app.Window().ShpRec(), 5, 4, 30, 20);
  QApplication::processEvents();
  PaintWatch watch(PictureArea());
  app.Window().ShpRec().SetLeft(8);
  app.Window().PicBmp().Repaint();
  EXPECT_EQ(watch.painted, Border(QRect(5, 4, 30, 20)) + Border(QRect(8, 4, 30, 20)));
}

TEST_F(PictureBoxReadingTest, ARecognitionRepaintsOnlyTheRectangleAndTheHandles) {
  QImage image(200, 150, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(30, 20, qRgb(0, 0, 255));
  image.setPixel(160, 120, qRgb(0, 0, 255));
  Box().SetPicture(ui::qt::QtPicture::FromImage(image));
  qt_test::DoubleClick(PictureArea(), QPointF(30, 20));
  Menu("mnuScan").trigger();
  QApplication::processEvents();
  PaintWatch watch(PictureArea());
  Menu("mnuScan").trigger();
  QApplication::processEvents();
  // The rectangle and the handles, hidden before the scan and shown after it.
  EXPECT_GT(watch.pixels, 0);
  EXPECT_LE(watch.pixels, 2 * 2 * (2 * 130 + 2 * 100) + 2 * (2 * 130 + 2 * 100));
}

// The column copy goes before a picture is decoded; after a refused one the
// searches find what they found before. (Opening hides the handles first.)
TEST_F(PictureBoxReadingTest, AFailedOpenLeavesWhatTheSearchesFindAsItWas) {
  Place(app.Window().ShpRec(), 5, 4, 30, 20);
  auto everyColumn = [&] {
    std::vector<std::optional<std::int32_t>> found;
    for (int column = 0; column < kWidth; ++column) {
      for (ColourValue colour : {Ink(), Pixels().PixelAt(column, 39), 0x00123456u}) {
        found.push_back(Pixels().FirstRowOf(colour, column, 0, kHeight - 1));
      }
    }
    return found;
  };
  const auto before = everyColumn();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("broken.bmp"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BM this is no bitmap at all");
  file.close();
  std::optional<qt_test::ShownMessage> refusal;
  qt_test::AnswerNextModal([&](QWidget& modal) {
    ASSERT_TRUE(qt_test::AcceptFileDialog(modal, path));
    qt_test::CloseNextMessageBox(refusal);
  });
  Menu("mnuOpen").trigger();
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(everyColumn(), before);
  ExpectSearchesAgreeWithPixelReads("after the refused picture");
}

// A scan's event pass, in which the user drags a handle, before every column.
class DragDuringScan : public digitiser::ScanObserver {
 public:
  DragDuringScan(QWidget& handle, std::int32_t column) : handle_(handle), column_(column) {}
  void ShowProgress(std::int32_t column) override { last_ = column; }
  bool ProcessPendingEvents() override {
    if (last_ == column_) qt_test::Drag(handle_, QPointF(0, 5), QPointF(20, 5));
    QApplication::processEvents();
    return true;
  }

 private:
  QWidget& handle_;
  std::int32_t column_;
  std::int32_t last_ = -1;
};

TEST_F(PictureBoxReadingTest, AHandleDraggedInAScansEventPassIsReadByTheNextColumn) {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(30, 20, qRgb(0, 0, 255));
  image.setPixel(60, 50, qRgb(0, 0, 255));
  Box().SetPicture(ui::qt::QtPicture::FromImage(image));
  qt_test::DoubleClick(PictureArea(), QPointF(30, 20));
  Menu("mnuScan").trigger();
  ASSERT_EQ(app.Logic().RegionLeft, 30);
  ASSERT_EQ(app.Logic().RegionWidth, 30);
  // The handles alone, in ink: left at column 29, top along row 19, right at column 60.
  app.Window().ShpRec().SetVisible(false);
  auto* right = app.Window().findChild<QWidget*>(QStringLiteral("picRight"));
  ASSERT_NE(right, nullptr);

  // After column 40 the right edge goes 20 pixels right: the top handle then
  // reaches column 79 and the right one stands at column 80.
  DragDuringScan observer(*right, 40);
  const digitiser::RecognitionOutcome outcome =
      digitiser::RecogniseCurve(Pixels(), 100, 80, Ink(), observer);
  ASSERT_EQ(outcome.status, digitiser::RecognitionOutcome::Status::Found);
  EXPECT_EQ(app.Logic().RegionWidth, 50) << "the drag reached the window's logic";
  EXPECT_EQ(outcome.region.left, 29);
  EXPECT_EQ(outcome.region.left + outcome.region.width, 80);
  EXPECT_EQ(outcome.region.top, 19);
  EXPECT_EQ(outcome.region.top + outcome.region.height, 20);
}

}  // namespace
