// The main window's own commands through the real window, offscreen: pictures
// opened, refused and saved, a colour chosen with the mouse, a handle dragged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "ProgramFixture.h"
#include "QtTestSupport.h"
#include "ui/qt/QtColours.h"
#include "ui/qt/QtResources.h"

namespace {

using qt_test::ShownMessage;

// A white GIF (Qt reads GIF but cannot write it). Its LZW codes stay 3 bits wide
// because a clear code follows every two pixels.
QByteArray WhiteGif(int width, int height) {
  QByteArray gif("GIF89a");
  // Appends a 16-bit number low byte first, the order GIF uses: 300 becomes 0x2C, 0x01. Larger
  // values than 65535 do not fit.
  const auto word = [&gif](int value) {
    gif.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8));
  };
  word(width);
  word(height);
  gif.append(QByteArray::fromHex("800000ffffff000000"));  // a palette: white, black
  gif.append(QByteArray::fromHex("2c00000000"));          // the image at 0, 0
  word(width);
  word(height);
  gif.append(QByteArray::fromHex("0002"));  // no own palette; LZW minimum code size 2

  // With a minimum code size of 2, indices take 0 to 3, so clear is 4, end is 5 and the first
  // codes are 3 bits wide. White is 0 because it comes first in the palette.
  constexpr unsigned kClear = 4, kEnd = 5, kWhite = 0;
  QByteArray codes;
  unsigned bits = 0, count = 0;
  // Packs 3-bit codes from the lowest bit up. Fewer than 8 bits stay pending between calls, so a
  // call completes at most one byte. Codes 4, 0, 0 reach 9 bits: byte 0x04 goes out and one zero
  // bit stays, so the next code is shifted by 1.
  const auto put = [&](unsigned code) {
    bits |= code << count;
    for (count += 3; count >= 8; count -= 8, bits >>= 8) codes.append(static_cast<char>(bits));
  };
  for (int pixel = 0; pixel < width * height; ++pixel) {
    // After a clear, a decoder adds its first new entry, 6, at the second pixel. Clearing again
    // there keeps the table short of 8, where codes would widen to 4 bits and this fixed packing
    // would be misread.
    if (pixel % 2 == 0) put(kClear);
    put(kWhite);
  }
  put(kEnd);
  // The last partial byte is padded with zero bits.
  if (count > 0) codes.append(static_cast<char>(bits));
  // A length byte precedes each block, hence the limit of 255. A 40 by 30 picture makes 1801
  // codes, or 676 bytes, split into 255, 255 and 166.
  for (int at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    gif.append(static_cast<char>(block.size())).append(block);
  }
  // The zero-length block ends the image data and the semicolon ends the file.
  return gif.append('\0').append(';');
}

class MainWindowCommandsTest : public qt_test::ProgramTest {
 protected:
  // Answers the file dialog with `path`, then records and closes the message box
  // that follows (the picture's size, or why it was refused).
  ShownMessage RunFileCommand(const char* menu, const QString& path) {
    std::optional<ShownMessage> shown;
    // The answer is set up before the command is triggered, and the message box's answer only once
    // the file dialog has been accepted. `shown` is a local captured by reference, so the box has
    // to be answered before this method returns.
    qt_test::AnswerNextModal([path, &shown](QWidget& modal) {
      ASSERT_TRUE(qt_test::AcceptFileDialog(modal, path));
      qt_test::CloseNextMessageBox(shown);
    });
    Menu(menu).trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown.has_value()) << menu;
    // An empty message lets the caller's comparisons fail normally when no box appeared, instead
    // of reading an empty optional.
    return shown.value_or(ShownMessage{});
  }

  QString SavedPicture(const QImage& image, const char* name, const char* format) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, format)) << name;
    return path;
  }

  QString Written(const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    // The file is closed when this local is destroyed on return, so the bytes are written out
    // before the caller uses the path.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder;
};

TEST_F(MainWindowCommandsTest, OpensBmpJpegAndGifAndFitsTheWindowToEach) {
  // The second picture is narrower but taller than the first, and the third is smaller both ways,
  // so the window has to shrink as well as grow.
  const struct {
    const char* name;
    const char* format;
    int width, height;
  } pictures[] = {{"a.bmp", "BMP", 300, 200}, {"b.jpg", "JPG", 150, 260}, {"c.gif", "GIF", 40, 30}};
  for (const auto& picture : pictures) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = QByteArray(picture.format) == "GIF"
                             ? Written(picture.name, WhiteGif(picture.width, picture.height))
                             : SavedPicture(image, picture.name, picture.format);
    const ShownMessage shown = RunFileCommand("mnuOpen", path);
    EXPECT_EQ(shown.title, QString::fromUtf8("图像大小")) << picture.name;
    EXPECT_EQ(shown.text, QString::fromUtf8("长：%1 宽：%2").arg(picture.width).arg(picture.height))
        << picture.name;
    ui::PictureBoxView& box = app.Window().PicBmp();
    EXPECT_EQ(box.InnerWidth(), picture.width) << picture.name;
    EXPECT_EQ(box.InnerHeight(), picture.height) << picture.name;
    // The window is laid out around the box: left 120 + box + swatch 135 + 300.
    EXPECT_NEAR(app.Window().Width(), 120 + box.Width() + 135 + 300, 15) << picture.name;
    EXPECT_NEAR(app.Window().Height(), 120 + box.Height() + 900, 15) << picture.name;
  }
}

TEST_F(MainWindowCommandsTest, ACorruptFileIsRefusedAndThePictureStays) {
  const QString path = folder.filePath(QStringLiteral("broken.bmp"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BM this is no bitmap at all");
  // Closed by hand because `file` is still in scope when the program opens the path; buffered
  // bytes might otherwise not be on disk yet.
  file.close();
  const float width = app.Window().Width(), height = app.Window().Height();

  const ShownMessage shown = RunFileCommand("mnuOpen", path);

  EXPECT_EQ(shown.title, QString::fromUtf8("提示信息"));
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_EQ(shown.text.toStdString(),
            "无法打开图片文件：" + path.toStdString() + "\n图片文件已损坏，无法读取");
  // 479 by 325 is the title card's size, so the refused file has not replaced it.
  EXPECT_EQ(app.Window().PicBmp().GetPicture()->Width(), 479);
  EXPECT_EQ(app.Window().PicBmp().InnerHeight(), 325);
  EXPECT_EQ(app.Window().Width(), width);
  EXPECT_EQ(app.Window().Height(), height);
}

TEST_F(MainWindowCommandsTest, SaveWritesTheTitleCardAsItIs) {
  const QString path = folder.filePath(QStringLiteral("card"));  // no suffix: kept as typed
  qt_test::AnswerNextModal(
      [path](QWidget& modal) { ASSERT_TRUE(qt_test::AcceptFileDialog(modal, path)); });
  Menu("mmuSave").trigger();
  QApplication::processEvents();

  // The format is named because the path has no suffix to suggest one.
  const QImage saved(path, "BMP");
  const QImage card(QString::fromLatin1(ui::qt::kTitleCardResource));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(479, 325));
  // QImage's comparison also takes the pixel format into account, so both sides are brought to the
  // same one first.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            card.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MainWindowCommandsTest, ADoubleClickOverAKnownPixelChoosesItsColour) {
  QImage image(50, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The only pixel that is not white: a click mapped even one pixel off would choose white.
  image.setPixel(12, 7, qRgb(10, 200, 30));
  RunFileCommand("mnuOpen", SavedPicture(image, "dot.bmp", "BMP"));

  qt_test::DoubleClick(PictureArea(), {12, 7});

  const digitiser::ColourValue green = 10 | (200 << 8) | (30 << 16);  // red in the lowest byte
  EXPECT_EQ(app.Logic().CurveColor, green);
  EXPECT_EQ(app.Window().ShpColor().FillColour(), green);
  EXPECT_TRUE(app.Logic().ColorChosen);
  // No recognition has run yet, so the region is the whole picture.
  EXPECT_EQ(app.Window().windowTitle(), QString::fromUtf8("默认区域长：50 宽：40"));
}

TEST_F(MainWindowCommandsTest, DraggingTheBottomHandleMovesTheBottomEdge) {
  QImage image(80, 70, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The two pixels are opposite corners of the region. Its sizes are differences, not pixel
  // counts: width 60 - 20 = 40 and height 50 - 30 = 20.
  image.setPixel(20, 30, qRgb(0, 0, 255));
  image.setPixel(60, 50, qRgb(0, 0, 255));
  RunFileCommand("mnuOpen", SavedPicture(image, "two.bmp", "BMP"));
  qt_test::DoubleClick(PictureArea(), {20, 30});
  Menu("mnuScan").trigger();
  ASSERT_EQ(app.Logic().RegionHeight, 20);

  auto* handle = app.Window().findChild<QWidget*>(QStringLiteral("picDown"));
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(handle->isVisible());
  // Seven pixels straight down from a height of 20 give 27, while the top stays at 30.
  qt_test::Drag(*handle, {5, 0}, {5, 7});

  EXPECT_EQ(app.Logic().RegionTop, 30);
  EXPECT_EQ(app.Logic().RegionHeight, 27);
  EXPECT_EQ(app.Window().windowTitle(), QString::fromUtf8("曲线区域长：40 宽：27"));
  // The rectangle's last row is now 56, dotted from its corner; the bottom handle lies below it.
  const digitiser::PixelReader& pixels = app.Window().PicBmp().Pixels();
  const digitiser::ColourValue text = ui::qt::ToColourValue(ui::qt::WindowTextColour());
  EXPECT_EQ(pixels.PixelAt(20, 56), text);
  // Column 21 tells the dotted line from a solid one: white on row 56, yet in the text colour on
  // row 57 just below.
  EXPECT_EQ(pixels.PixelAt(21, 56), 0x00FFFFFFu);
  EXPECT_EQ(pixels.PixelAt(21, 57), text);
  EXPECT_EQ(pixels.PixelAt(21, 58), 0x00FFFFFFu);
}

}  // namespace
