// What the picture box shows and what its pixel reader returns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cfenv>

#include "ui/qt/QtColours.h"
#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureBox.h"

namespace {

using digitiser::ColourValue;
using digitiser::kNoColour;

// White has equal red, green and blue bytes, so a read that swapped red and blue would still match
// it; byte order is proved by the coloured pixels.
constexpr ColourValue kWhite = 0x00FFFFFF;

class PictureBoxTest : public testing::Test {
 protected:
  // A white picture with a few known pixels.
  void SetUp() override {
    // The known pixels sit in the first corner, the last corner and the inside. Their red and blue
    // values differ, so swapped channels cannot pass unnoticed.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0x11, 0x22, 0x33));
    image.setPixel(19, 9, qRgb(0xFE, 0x01, 0x80));
    image.setPixel(7, 3, qRgb(0, 0, 0xFF));
    window.PicBmp().SetPicture(ui::qt::QtPicture::FromImage(image));
  }
  // Asks the box for its reader on each call, so the result reflects the picture, box size and
  // overlays of that moment. Coordinates are picture pixels, not twips.
  ColourValue Read(int column, int row) { return window.PicBmp().Pixels().PixelAt(column, row); }
  // The overlay colour is taken from the running window's text colour, so the overlay checks do
  // not depend on a particular palette.
  ColourValue Text() { return ui::qt::ToColourValue(ui::qt::WindowTextColour()); }

  ui::qt::QtMainWindow window;
};

TEST_F(PictureBoxTest, ReadsThePictureColoursWithRedInTheLowestByte) {
  // Red 0x11 lands in the lowest byte, green 0x22 in the middle and blue 0x33 above it, giving
  // 0x00332211. This is the reverse of the QRgb order.
  EXPECT_EQ(Read(0, 0), 0x00332211u);
  EXPECT_EQ(Read(19, 9), 0x008001FEu);
  EXPECT_EQ(Read(7, 3), 0x00FF0000u);
  EXPECT_EQ(Read(1, 0), kWhite);
}

TEST_F(PictureBoxTest, ReadsNoColourOutsideTheVisibleArea) {
  // Valid columns are 0 to 19 and valid rows 0 to 9, so 20 and 10 are the first values past the
  // far edges.
  const int outside[][2] = {{-1, 0}, {0, -1}, {20, 0}, {0, 10}, {20, 10}, {-5, -5}};
  for (const auto& point : outside) {
    EXPECT_EQ(Read(point[0], point[1]), kNoColour) << point[0] << "," << point[1];
  }
}

TEST_F(PictureBoxTest, SizesItselfToThePictureWithAOnePixelBorder) {
  ui::PictureBoxView& box = window.PicBmp();
  EXPECT_EQ(box.InnerWidth(), 20.0f);
  EXPECT_EQ(box.InnerHeight(), 10.0f);
  // The outer size is in twips, the inner one in pixels. 20 picture pixels plus one border pixel
  // on either side make 22, and at 15 twips each that is 330.
  EXPECT_EQ(box.Width(), 22 * 15.0f);
  EXPECT_EQ(box.Height(), 12 * 15.0f);
  EXPECT_EQ(box.Left(), 120.0f);
  EXPECT_EQ(box.Top(), 120.0f);
}

TEST_F(PictureBoxTest, ACutDownBoxShowsAndReadsOnlyThePictureTopLeftPart) {
  ui::PictureBoxView& box = window.PicBmp();
  box.SetWidth(12 * 15.0f);  // 10 inner pixels
  box.SetHeight(6 * 15.0f);  // 4 inner pixels
  EXPECT_EQ(box.InnerWidth(), 10.0f);
  EXPECT_EQ(box.InnerHeight(), 4.0f);
  // Four inner rows are 0 to 3 and ten inner columns 0 to 9. So (7,3) and (9,3) are on the last
  // visible row, while (10,3) and (7,4) are the first points cut off.
  EXPECT_EQ(Read(7, 3), 0x00FF0000u);
  EXPECT_EQ(Read(9, 3), kWhite);
  EXPECT_EQ(Read(10, 3), kNoColour);
  EXPECT_EQ(Read(7, 4), kNoColour);
  EXPECT_EQ(Read(19, 9), kNoColour);
  EXPECT_EQ(box.GetPicture()->Width(), 20);  // the picture stays whole
}

TEST_F(PictureBoxTest, TheDottedRectangleIsReadWhereShownAndNotWhenHidden) {
  // Placed in picture pixels, the rectangle spans columns 2 to 7 and rows 1 to 5. The far edges
  // are left + width - 1 and top + height - 1.
  ui::PictureControl& rectangle = window.ShpRec();
  ASSERT_TRUE(rectangle.SetLeft(2));
  ASSERT_TRUE(rectangle.SetTop(1));
  ASSERT_TRUE(rectangle.SetWidth(6));
  ASSERT_TRUE(rectangle.SetHeight(5));
  EXPECT_EQ(Read(2, 1), kWhite) << "hidden";
  rectangle.SetVisible(true);
  // Every other pixel of the border, from its top-left corner; the inside stays.
  EXPECT_EQ(Read(2, 1), Text());
  // A border pixel is drawn when its distance from the left plus its distance from the top is
  // even. Here (3-2)+(1-1) is 1, so the picture shows through.
  EXPECT_EQ(Read(3, 1), kWhite);
  EXPECT_EQ(Read(4, 1), Text());
  EXPECT_EQ(Read(7, 2), Text());  // right column: (7-2)+(2-1) even
  EXPECT_EQ(Read(7, 3), 0x00FF0000u) << "a gap in the right column: (7-2)+(3-1) odd";
  EXPECT_EQ(Read(2, 5), Text());  // bottom row: (0)+(4) even
  EXPECT_EQ(Read(4, 3), kWhite) << "inside";
  EXPECT_EQ(Read(8, 1), kWhite) << "right of it";
  rectangle.SetVisible(false);
  // Hiding brings the white back, so the overlay must not be drawn into the stored picture itself.
  EXPECT_EQ(Read(2, 1), kWhite);
}

TEST_F(PictureBoxTest, TheHandlesAreReadWhereShownAndNotWhenHidden) {
  ui::PictureControl& left = window.PicLeft();
  ASSERT_TRUE(left.SetLeft(4));
  ASSERT_TRUE(left.SetTop(2));
  // Only the length of each handle is set; the other side is one pixel thick, which the white
  // reads at column 5 below confirm. This handle covers rows 2 to 4 of column 4.
  ASSERT_TRUE(left.SetHeight(3));
  ui::PictureControl& up = window.PicUp();
  ASSERT_TRUE(up.SetLeft(10));
  ASSERT_TRUE(up.SetTop(8));
  ASSERT_TRUE(up.SetWidth(4));
  left.SetVisible(true);
  up.SetVisible(true);
  for (int row = 2; row < 5; ++row) EXPECT_EQ(Read(4, row), Text()) << row;
  EXPECT_EQ(Read(4, 5), kWhite);
  EXPECT_EQ(Read(5, 2), kWhite);
  for (int column = 10; column < 14; ++column) EXPECT_EQ(Read(column, 8), Text()) << column;
  EXPECT_EQ(Read(14, 8), kWhite);
  left.SetVisible(false);
  up.SetVisible(false);
  EXPECT_EQ(Read(4, 2), kWhite);
  EXPECT_EQ(Read(10, 8), kWhite);
}

TEST_F(PictureBoxTest, AWindowOverTheMainWindowDoesNotChangeWhatIsRead) {
  window.show();
  QWidget cover;
  cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  cover.setStyleSheet(QStringLiteral("background: #ff0000"));
  cover.setGeometry(window.frameGeometry());
  cover.show();
  cover.raise();
  // Lets both windows be shown before the box is repainted. A reader that took its colours from
  // the screen would then find the cover's red instead of the picture.
  QApplication::processEvents();
  window.PicBmp().Repaint();
  EXPECT_EQ(Read(0, 0), 0x00332211u);
  EXPECT_EQ(Read(5, 5), kWhite);
}

TEST_F(PictureBoxTest, ANewPictureIsReadThroughTheSameReader) {
  // Taken before the picture changes, because a caller may hold on to this reference: it has to
  // stay valid and follow the new picture. Column 3 was inside the old 20-pixel width and must now
  // give no colour.
  const digitiser::PixelReader& reader = window.PicBmp().Pixels();
  QImage image(3, 3, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  window.PicBmp().SetPicture(ui::qt::QtPicture::FromImage(image));
  EXPECT_EQ(&reader, &window.PicBmp().Pixels());
  EXPECT_EQ(reader.PixelAt(2, 2), 0x00030201u);
  EXPECT_EQ(reader.PixelAt(3, 2), kNoColour);
}

TEST_F(PictureBoxTest, ANullPictureChangesNothing) {
  window.PicBmp().SetPicture(nullptr);
  EXPECT_EQ(window.PicBmp().GetPicture()->Width(), 20);
  EXPECT_EQ(Read(0, 0), 0x00332211u);
}

TEST(PictureConversion, IndexedAndTranslucentPicturesAreReadAsTheColourShown) {
  QImage indexed(2, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
  indexed.setPixel(0, 0, 0);
  indexed.setPixel(1, 0, 1);
  QImage translucent(3, 1, QImage::Format_ARGB32);
  translucent.setPixel(0, 0, qRgba(255, 0, 0, 255));
  // Fully transparent, yet with blue in its colour channels: the blue must not leak into the
  // result.
  translucent.setPixel(1, 0, qRgba(0, 0, 255, 0));
  translucent.setPixel(2, 0, qRgba(0, 0, 0, 128));

  ui::qt::QtMainWindow window;
  // Each call sets the picture afresh on the same window, then reads row 0.
  auto read = [&](const QImage& image, int column) {
    window.PicBmp().SetPicture(ui::qt::QtPicture::FromImage(image));
    return window.PicBmp().Pixels().PixelAt(column, 0);
  };
  EXPECT_EQ(read(indexed, 0), 0x001E140Au);
  EXPECT_EQ(read(indexed, 1), 0x003264C8u);
  EXPECT_EQ(read(translucent, 0), 0x000000FFu) << "opaque stays";
  EXPECT_EQ(read(translucent, 1), kWhite) << "transparent shows the white under it";
  const ColourValue half = read(translucent, 2);
  // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel; the tolerance of 1
  // allows for rounding in the blend.
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 1) << "half black over white is grey";
  // Multiplying the lowest byte by 0x00010101 copies it into all three channels, 0x7F becoming
  // 0x007F7F7F, so this holds only for a pure grey.
  EXPECT_EQ(half, (half & 0xFF) * 0x00010101u);
}

class PictureControlTest : public testing::Test {
 protected:
  ui::qt::QtMainWindow window;
};

// What a control keeps is checked with the fake's in QtPictureControlTest.cpp.
TEST_F(PictureControlTest, ShowsHalfAndNegativePlacesAtWholePixels) {
  ui::qt::QtPictureControl& rectangle = static_cast<ui::qt::QtPictureControl&>(window.ShpRec());
  // Each value is rounded on its own: -2.5 to -2, 3.5 to 4, 10.5 to 10 and 0.5 to 0, which leaves
  // a rectangle without height.
  ASSERT_TRUE(rectangle.SetLeft(-2.5f));
  ASSERT_TRUE(rectangle.SetTop(3.5f));
  ASSERT_TRUE(rectangle.SetWidth(10.5f));
  ASSERT_TRUE(rectangle.SetHeight(0.5f));
  // Halves to even, as the window logic rounds the region.
  EXPECT_EQ(rectangle.ShownRect(), QRect(-2, 4, 10, 0));
}

TEST_F(PictureControlTest, ShowsHalvesAtTheEvenPixelWhateverTheRoundingMode) {
  ui::qt::QtPictureControl& rectangle = static_cast<ui::qt::QtPictureControl&>(window.ShpRec());
  const int mode = std::fegetround();
  // Under this mode a conversion that obeys the current rounding mode would turn 2.5 into 3 and
  // -3.5 into -3, not the expected 2 and -4.
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  rectangle.SetLeft(2.5f);
  rectangle.SetTop(-3.5f);
  rectangle.SetWidth(4.5f);
  rectangle.SetHeight(1.5f);
  const QRect shown = rectangle.ShownRect();
  // The rectangle is computed while upward rounding is still in force, and the mode is put back
  // before the check so that later code runs with the usual one.
  std::fesetround(mode);
  EXPECT_EQ(shown, QRect(2, -4, 4, 2));
}

TEST_F(PictureControlTest, AHandleFarOutsideThePictureDrawsNothingAndDoesNotFail) {
  const digitiser::PixelReader& reader = window.PicBmp().Pixels();
  const ColourValue lastColumnBefore = reader.PixelAt(478, 0);
  ui::PictureControl& right = window.PicRight();
  // 3.0e9 does not fit a 32-bit int, and converting such a float directly is undefined in C++. The
  // vertical span, -3.0e9 to 7.0e9, crosses row 0, so a left edge clamped to the last column, 478,
  // would show up there.
  ASSERT_TRUE(right.SetLeft(3.0e9f));
  ASSERT_TRUE(right.SetTop(-3.0e9f));
  ASSERT_TRUE(right.SetHeight(1.0e10f));
  right.SetVisible(true);
  EXPECT_EQ(reader.PixelAt(478, 0), lastColumnBefore);
  EXPECT_EQ(reader.PixelAt(0, 0), kWhite) << "the title card reads as before";
}

}  // namespace
