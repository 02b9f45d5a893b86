// Loading, pasting and saving pictures, and the built-in title card.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtServices.h"

namespace {

// The header of an uncompressed 24-bit BMP; the pixels are left to the caller.
QByteArray BmpHeader(int width, int height, qint64* fileSize) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 2 needs 6 bytes and takes 8. Widening
  // to 64 bits first keeps the size calculation from overflowing an int.
  const qint64 rowBytes = (static_cast<qint64>(width) * 3 + 3) / 4 * 4;
  *fileSize = 54 + rowBytes * height;
  // The 54 bytes are a 14-byte file header and a 40-byte info header. Fields not set below stay
  // zero, which for the compression field means uncompressed.
  QByteArray header(54, '\0');
  auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, header.data() + at); };
  auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, header.data() + at); };
  header[0] = 'B';
  header[1] = 'M';
  put32(2, static_cast<quint32>(*fileSize));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<quint32>(width));
  // A positive height means that the rows are stored from the bottom up.
  put32(22, static_cast<quint32>(height));
  put16(26, 1);
  put16(28, 24);
  return header;
}

// The temporary folder is deleted together with the fixture, so each test starts with an empty one
// and leaves no files behind.
class PictureFilesTest : public testing::Test {
 protected:
  std::string PathOf(const QString& name) const { return folder.filePath(name).toStdString(); }
  std::string Write(const QString& name, const QByteArray& bytes) const {
    QFile file(folder.filePath(name));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return PathOf(name);
  }
  // A BMP of the given size whose pixels are a sparse run of zero bytes (black).
  std::string WriteSparseBmp(const QString& name, int width, int height) const {
    qint64 size = 0;
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BmpHeader(width, height, &size));
    // Growing the file avoids building the pixel data in memory. For 9000 x 9000 the file becomes
    // 54 + 27000 * 9000 = 243,000,054 bytes.
    EXPECT_TRUE(file.resize(size));
    return PathOf(name);
  }

  QTemporaryDir folder;
  ui::qt::QtPictureFiles files;
};

TEST_F(PictureFilesTest, LoadsAGifAsTheColoursShown) {
  // A 1 by 1 GIF whose only pixel is palette entry 0, red.
  const QByteArray gif =
      QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");
  const ui::PictureLoad load = files.Load(Write(QStringLiteral("red.gif"), gif));
  ASSERT_NE(load.picture, nullptr) << int(load.problem.kind);
  ui::qt::QtMainWindow window;
  window.PicBmp().SetPicture(load.picture);
  EXPECT_EQ(window.PicBmp().Pixels().PixelAt(0, 0), 0x000000FFu);
}

using Kind = ui::PictureProblem::Kind;

struct BadFile {
  const char* what;
  const char* name;
  // QByteArray() is null but QByteArray("") is only empty. The difference separates the missing
  // file, which is never written, from the one that exists with no bytes.
  QByteArray bytes;  // null: the file is not there
  Kind reason;
};

TEST_F(PictureFilesTest, AFileThatIsNoPictureGivesNoPictureAndSaysWhy) {
  const BadFile cases[] = {
      {"missing", "missing.bmp", QByteArray(), Kind::Missing},
      {"text", "notes.bmp", QByteArray("just some words\n"), Kind::NotAPicture},
      {"empty", "empty.jpg", QByteArray(""), Kind::NotAPicture},
      {"PNG with a broken body", "broken.png",
       QByteArray::fromHex("89504e470d0a1a0a").append(QByteArray(40, '\x7f')), Kind::Damaged},
  };
  // The broken PNG starts with a valid eight-byte signature, so it is recognised as a PNG and
  // fails later, in its body. That is why it counts as damaged, while plain text under a .bmp name
  // is not a picture at all.
  for (const BadFile& bad : cases) {
    const std::string path = bad.bytes.isNull() ? PathOf(bad.name) : Write(bad.name, bad.bytes);
    const ui::PictureLoad load = files.Load(path);
    EXPECT_EQ(load.picture, nullptr) << bad.what;
    EXPECT_EQ(load.problem.kind, bad.reason) << bad.what;
  }
  // A folder exists but cannot be read as a file, so it has its own reason, distinct from a
  // missing path.
  const ui::PictureLoad folderLoad = files.Load(folder.path().toStdString());
  EXPECT_EQ(folderLoad.picture, nullptr);
  EXPECT_EQ(folderLoad.problem.kind, Kind::NotAFile);
}

TEST_F(PictureFilesTest, APictureAboveQtsDefaultLimitStillOpens) {
  // 9000 x 9000 at 4 bytes a pixel is about 309 MB, above the default 256 MB.
  const ui::PictureLoad load = files.Load(WriteSparseBmp(QStringLiteral("big.bmp"), 9000, 9000));
  ASSERT_NE(load.picture, nullptr) << int(load.problem.kind);
  EXPECT_EQ(load.picture->Width(), 9000);
  EXPECT_EQ(load.picture->Height(), 9000);
}

TEST_F(PictureFilesTest, APictureTooLargeToHoldSaysSoWithItsSize) {
  // A 20000 x 20000 PNG with a few bytes of pixels: 1.6 GB once decoded.
  const QByteArray png = QByteArray::fromHex(
      "89504e470d0a1a0a0000000d4948445200004e2000004e2008020000006c12d16e0000000b49444154789c"
      "63604005000010000139bd8f650000000049454e44ae426082");
  const ui::PictureLoad load = files.Load(Write(QStringLiteral("huge.png"), png));
  EXPECT_EQ(load.picture, nullptr);
  EXPECT_EQ(load.problem.kind, ui::PictureProblem::Kind::TooLarge);
  // The size is reported even though no picture comes back, so a message to the user can name it.
  EXPECT_EQ(load.problem.width, 20000);
  EXPECT_EQ(load.problem.height, 20000);
}

TEST_F(PictureFilesTest, PastesTheClipboardImageOverWhiteAndSaysWhenThereIsNone) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(0, 128, 0, 255));
  image.setPixel(1, 0, qRgba(0, 0, 0, 0));
  // The clipboard is shared by the whole process, so the test puts its own content there before
  // each read instead of relying on what was left.
  QGuiApplication::clipboard()->setImage(image);
  const ui::PictureLoad pasted = files.FromClipboard();
  ASSERT_NE(pasted.picture, nullptr) << int(pasted.problem.kind);
  ui::qt::QtMainWindow window;
  window.PicBmp().SetPicture(pasted.picture);
  EXPECT_EQ(window.PicBmp().Pixels().PixelAt(0, 0), 0x00008000u);
  // The second pixel is transparent black. Dropping the alpha without blending would give 0 here
  // instead of white.
  EXPECT_EQ(window.PicBmp().Pixels().PixelAt(1, 0), 0x00FFFFFFu);

  // Setting text replaces the image, so the clipboard is not empty but holds nothing that can be
  // pasted as a picture.
  QGuiApplication::clipboard()->setText(QStringLiteral("no picture here"));
  const ui::PictureLoad none = files.FromClipboard();
  EXPECT_EQ(none.picture, nullptr);
  EXPECT_EQ(none.problem.kind, ui::PictureProblem::Kind::NoClipboardPicture);
}

TEST_F(PictureFilesTest, SavesTheWholePictureAsBmpUnderExactlyTheNameGiven) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(qRgb(9, 99, 199));
  ui::qt::QtMainWindow window;
  window.PicBmp().SetPicture(ui::qt::QtPicture::FromImage(image));
  // 150 twips are 10 pixels, borders included, so far fewer than the 30 picture columns are
  // visible when the file is saved.
  window.PicBmp().SetWidth(10 * 15.0f);  // cut down: still the whole picture is saved
  ASSERT_TRUE(window.ShpRec().SetWidth(5));
  window.ShpRec().SetVisible(true);  // overlays are not part of the picture
  window.PicUp().SetVisible(true);

  // One name has no suffix and the other a misleading one: neither may change the format or gain
  // an added ".bmp".
  for (const QString& name : {QStringLiteral("chart"), QStringLiteral("chart.png")}) {
    ASSERT_EQ(files.SaveBmp(*window.PicBmp().GetPicture(), PathOf(name)).kind,
              ui::PictureProblem::Kind::None);
    EXPECT_FALSE(QFile::exists(folder.filePath(name + QStringLiteral(".bmp"))));
    QFile saved(folder.filePath(name));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(2) == "BM") << "BMP whatever the name says";
    // The format is given explicitly, since neither name tells the image reader that this is a
    // BMP.
    const QImage back(folder.filePath(name), "BMP");
    ASSERT_EQ(back.size(), QSize(30, 20));
    for (int y = 0; y < 20; ++y) {
      // ASSERT stops at the first wrong pixel instead of reporting up to 600 failures.
      for (int x = 0; x < 30; ++x) ASSERT_EQ(back.pixel(x, y), qRgb(9, 99, 199)) << x << "," << y;
    }
  }
}

TEST_F(PictureFilesTest, SaveToAFolderThatIsNotThereFailsAndSaysWhy) {
  // The new window supplies a valid picture, its title card, so the missing folder is the only
  // thing that can make the save fail.
  ui::qt::QtMainWindow window;
  EXPECT_EQ(
      files.SaveBmp(*window.PicBmp().GetPicture(), PathOf(QStringLiteral("no/such/folder/x.bmp")))
          .kind,
      ui::PictureProblem::Kind::CannotWrite);
}

TEST(TitleCard, IsA24BitBmpOf479By325ShownAtStart) {
  QFile card(QString::fromLatin1(ui::qt::kTitleCardResource));
  ASSERT_TRUE(card.open(QIODevice::ReadOnly));
  const QByteArray header = card.read(54);
  // The reads below reach offset 30, so a short header has to end the test here.
  ASSERT_EQ(header.size(), 54);
  EXPECT_TRUE(header.left(2) == "BM");
  // In a BMP header the width is at byte 18, the height at 22 and the bits per pixel at 28, all
  // little-endian whatever the machine's own order.
  EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + 18), 479);
  EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + 22), 325);
  EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24);

  ui::qt::QtMainWindow window;
  ASSERT_NE(window.PicBmp().GetPicture(), nullptr);
  EXPECT_EQ(window.PicBmp().GetPicture()->Width(), 479);
  EXPECT_EQ(window.PicBmp().GetPicture()->Height(), 325);
  EXPECT_EQ(window.PicBmp().Pixels().PixelAt(0, 0), 0x00FFFFFFu) << "a white ground";
}

}  // namespace
