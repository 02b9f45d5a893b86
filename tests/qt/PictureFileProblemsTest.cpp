// Pictures that cannot be opened say why, and no part of a file becomes a picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <cstdlib>
#include <string>

#include "PictureProblemFixtures.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtServices.h"

namespace {

using namespace picture_problems;
using Kind = ui::PictureProblem::Kind;

// 16 by 12 pixels in bands of red, green, blue and white, moving one band a row:
// ((x / 4) + y) % 4 into that palette. Made once by a small LZW encoder; Qt cannot
// write GIF. Its pixel data spans several sub-blocks.
const QByteArray kBandsGif = QByteArray::fromHex(
    "47494638396110000c00810000ff000000ff000000ffffffff2c0000000010000c00000210841119c2323fd4"
    "6a701cd01cbcb27295107d495649e4769c8f187887d9b06a045207a831b3ae013305003b");

// The mask drops the alpha byte, so expected values are plain 0xRRGGBB. A load without a picture
// also gives 0, which equals black, so a check for black needs one for another colour beside it.
QRgb PixelOf(const ui::PictureLoad& load, int x, int y) {
  const auto* picture = dynamic_cast<const ui::qt::QtPicture*>(load.picture.get());
  return picture == nullptr ? 0u : picture->Image().pixel(x, y) & 0xFFFFFFu;
}

// QImage::save offers no switch for progressive JPEG, hence the writer. Such a file holds several
// scans, each covering the picture more finely, and NthScan finds where to cut between them.
QByteArray Progressive(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPEG");
  writer.setProgressiveScanWrite(true);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// Where the `n`th (from 1) start-of-scan marker stands.
qsizetype NthScan(const QByteArray& jpeg, int n) {
  // Starting at -1 makes the first search begin at index 0, and each later one begins just past
  // the marker found before. A search that fails gives -1 again, so n must not exceed the number
  // of scans in the file.
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) at = jpeg.indexOf("\xFF\xDA", at + 1);
  return at;
}

// A restart marker where none belongs, halfway through the first scan: libjpeg warns
// and paints the rest of the scan from nothing.
QByteArray WithStrayMarker(QByteArray jpeg) {
  const qsizetype scan = NthScan(jpeg, 1);
  // The middle is taken between the scan marker and the end of the file, which lies inside the
  // first scan only when that scan fills the rest, as in a baseline JPEG with a single scan.
  const qsizetype middle = scan + (jpeg.size() - scan) / 2;
  jpeg[middle] = '\xFF';
  jpeg[middle + 1] = '\xD3';
  return jpeg;
}

// An 8-bit run-length BMP of two colours, white and black, with the given codes.
QByteArray RunLengthBmp(int width, int height, const QByteArray& codes) {
  // The pixel codes start at 62: 14 bytes of file header, 40 of info header and two palette
  // entries of 4 bytes. Fields not set below stay zero.
  QByteArray bmp(62, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  qToLittleEndian(static_cast<quint32>(62 + codes.size()), bmp.data() + 2);
  qToLittleEndian(quint32{62}, bmp.data() + 10);
  qToLittleEndian(quint32{40}, bmp.data() + 14);
  qToLittleEndian(static_cast<qint32>(width), bmp.data() + 18);
  qToLittleEndian(static_cast<qint32>(height), bmp.data() + 22);
  qToLittleEndian(quint16{1}, bmp.data() + 26);
  qToLittleEndian(quint16{8}, bmp.data() + 28);
  qToLittleEndian(quint32{1}, bmp.data() + 30);  // run lengths of 8-bit indexes
  qToLittleEndian(quint32{2}, bmp.data() + 46);  // colours
  // Palette entry 0, at 54, becomes white. Entry 1, at 58, keeps its zero bytes and so is black.
  // Index 0 is therefore the colour expected wherever the codes leave a pixel out.
  bmp[54] = bmp[55] = bmp[56] = '\xFF';
  return bmp + codes;
}

// Five black pixels, end of row; three as they are (black, white, black), padded, two
// white, end of row; end of bitmap.
const QByteArray kRunCodes = QByteArray::fromHex("0501 0000 0003 010001 00 0200 0000 0001");

// Each test gets its own folder. Loading goes through a real file on disk, and a name used twice
// in one test overwrites the earlier file.
class PictureFileProblemsTest : public testing::Test {
 protected:
  // The table tests pass names without an extension, so the loader has only the content to tell
  // the format by.
  ui::PictureLoad LoadBytes(const QString& name, const QByteArray& bytes) {
    return files.Load(folder.Write(name, bytes));
  }
  TestFolder folder;
  ui::qt::QtPictureFiles files;
};

// Every case keeps an intact header, so the size is known and some pixels could be decoded. The
// loader must still give no picture at all, and must name the cause as Incomplete.
TEST_F(PictureFileProblemsTest, AFileCutShortOrCorruptIsRefusedAsIncomplete) {
  const QImage picture = Gradient(400, 300);
  const QByteArray bmp = Encoded(picture, "BMP");
  const QByteArray jpeg = Encoded(picture, "JPEG");
  // Cut just before its third scan, this file still has two complete scans, from which a decoder
  // can build a coarse picture of full size. That makes it harder to notice than a baseline file
  // cut at half.
  const QByteArray progressive = Progressive(picture);
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"BMP cut at half", bmp.left(bmp.size() / 2)},
      {"BMP without its last byte", bmp.left(bmp.size() - 1)},
      {"JPEG cut at half", jpeg.left(jpeg.size() / 2)},
      {"progressive JPEG cut between two scans", progressive.left(NthScan(progressive, 3))},
      {"JPEG with a stray marker in its data", WithStrayMarker(jpeg)},
      {"GIF cut at half", kBandsGif.left(kBandsGif.size() / 2)},
      {"GIF missing its last three bytes", kBandsGif.left(kBandsGif.size() - 3)},
      {"run-length BMP cut in its last row",
       RunLengthBmp(5, 2, kRunCodes.left(kRunCodes.size() - 6))},
  };
  for (const auto& c : cases) {
    const ui::PictureLoad load = LoadBytes(QStringLiteral("cut"), c.bytes);
    EXPECT_EQ(load.picture, nullptr) << c.what;
    EXPECT_EQ(load.problem.kind, Kind::Incomplete) << c.what;
  }
}

// The counterpart of the refusals: damage that costs no pixel must not stop a file from opening.
// The run-length codes lose four bytes here, only the end of row and end of bitmap, while the
// refused case loses six and with them the last two pixels.
TEST_F(PictureFileProblemsTest, WholeFilesStillOpenWithEveryPixel) {
  const QImage picture = Gradient(400, 300);
  // The end marker is the last two bytes, so inserting at size - 2 puts the junk between the pixel
  // data and that marker.
  QByteArray jpegWithJunkAtTheEnd = Encoded(picture, "JPEG");
  // libjpeg warns of the junk before the end marker, after all the pixels.
  jpegWithJunkAtTheEnd.insert(jpegWithJunkAtTheEnd.size() - 2, QByteArray(3, '\0'));
  const struct {
    const char* what;
    QByteArray bytes;
    QSize size;
  } cases[] = {
      {"BMP", Encoded(picture, "BMP"), {400, 300}},
      {"JPEG", Encoded(picture, "JPEG"), {400, 300}},
      {"progressive JPEG", Progressive(picture), {400, 300}},
      {"JPEG with junk before its end marker", jpegWithJunkAtTheEnd, {400, 300}},
      {"GIF", kBandsGif, {16, 12}},
      {"run-length BMP", RunLengthBmp(5, 2, kRunCodes), {5, 2}},
      {"run-length BMP without its closing codes",
       RunLengthBmp(5, 2, kRunCodes.left(kRunCodes.size() - 4)),
       {5, 2}},
  };
  for (const auto& c : cases) {
    const ui::PictureLoad load = LoadBytes(QStringLiteral("whole"), c.bytes);
    // This has to be an assertion that stops the test, because the next line dereferences the
    // picture. The number printed is the kind of problem.
    ASSERT_NE(load.picture, nullptr) << c.what << " " << int(load.problem.kind);
    EXPECT_EQ(QSize(load.picture->Width(), load.picture->Height()), c.size) << c.what;
  }
  // Exact colours are compared only for formats that keep them; JPEG is checked by size alone. The
  // last pixel, (399, 299), is red 143, green 43 and blue 186 by the rule in Gradient.
  const ui::PictureLoad bmp = LoadBytes(QStringLiteral("gradient.bmp"), Encoded(picture, "BMP"));
  EXPECT_EQ(PixelOf(bmp, 399, 299), picture.pixel(399, 299) & 0xFFFFFFu);
  const ui::PictureLoad gif = LoadBytes(QStringLiteral("bands.gif"), kBandsGif);
  EXPECT_EQ(PixelOf(gif, 0, 0), 0xFF0000u);
  // By the band rule, (4, 0) gives (4 / 4 + 0) % 4 = 1, green, and (0, 11) gives (0 + 11) % 4 = 3,
  // white.
  EXPECT_EQ(PixelOf(gif, 4, 0), 0x00FF00u);
  EXPECT_EQ(PixelOf(gif, 0, 11), 0xFFFFFFu) << "the last row is there";
  const ui::PictureLoad runs = LoadBytes(QStringLiteral("runs.bmp"), RunLengthBmp(5, 2, kRunCodes));
  EXPECT_EQ(PixelOf(runs, 4, 1), 0x000000u) << "the first row stored is the bottom one";
  // The second row stored is the top one: black, white, black, white, white. So x = 1 comes from
  // the pixels given as they are and x = 3 from the run that follows them.
  EXPECT_EQ(PixelOf(runs, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(runs, 3, 0), 0xFFFFFFu);
}

TEST_F(PictureFileProblemsTest, PixelsAFileLeavesOutAreTheFirstColourNotLeftoverMemory) {
  // At 8 bits a pixel such an image takes 64 * 64 = 4096 bytes, so the blocks freed below are as
  // large as the one an indexed picture of this size needs, and the allocator may well hand one of
  // them back.
  constexpr int kSide = 64;
  // Memory freed just before, full of index 1 (black), is what a careless reader shows.
  for (int i = 0; i < 8; ++i) QImage(kSide, kSide, QImage::Format_Indexed8).fill(1);
  // Only the end-of-bitmap code: every pixel is left to the reader.
  const ui::PictureLoad load = LoadBytes(QStringLiteral("runs.bmp"),
                                         RunLengthBmp(kSide, kSide, QByteArray::fromHex("0001")));
  ASSERT_NE(load.picture, nullptr) << int(load.problem.kind);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) ASSERT_EQ(PixelOf(load, x, y), 0xFFFFFFu) << x << "," << y;
  }
}

// Only the size in the frame header changes; the compressed pixels stay as they were. After the
// two marker bytes come a two-byte length and one byte of precision, so the height is at +5 and
// the width at +7, both big-endian. The marker sought is that of a baseline JPEG, not a
// progressive one.
QByteArray WithJpegSize(QByteArray jpeg, quint16 width, quint16 height) {
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  qToBigEndian(height, jpeg.data() + frame + 5);
  qToBigEndian(width, jpeg.data() + frame + 7);
  return jpeg;
}

QByteArray WithGifSize(QByteArray gif, quint16 width, quint16 height) {
  // A GIF states its size twice: for the screen at byte 6, and for the image 5 bytes after its
  // separator 0x2C, behind the left and top offsets. Both places are worked out before the first
  // write, so a new size that contains 0x2C, such as 300 (0x012C), cannot be taken for the
  // separator.
  for (const qsizetype at : {qsizetype{6}, gif.indexOf('\x2C') + 5}) {
    qToLittleEndian(width, gif.data() + at);
    qToLittleEndian(height, gif.data() + at + 2);
  }
  return gif;
}

// Decoded at 4 bytes a pixel, 20000 x 20000 takes 1.6 GB. The JPEG and the GIF also hold far too
// few pixels for that size, yet the answer must be TooLarge, not Incomplete. The top-down BMP
// stores its height as -20000 and must report 20000.
TEST_F(PictureFileProblemsTest, EveryFormatTooLargeToHoldSaysSoWithItsSize) {
  const std::string bottomUp = folder.WriteSparseBmp(QStringLiteral("up.bmp"), 20000, 20000);
  const std::string topDown = folder.WriteSparseBmp(QStringLiteral("down.bmp"), 20000, -20000);
  const std::string jpeg = folder.Write(
      QStringLiteral("huge.jpg"), WithJpegSize(Encoded(Gradient(8, 8), "JPEG"), 20000, 20000));
  const std::string gif =
      folder.Write(QStringLiteral("huge.gif"), WithGifSize(kBandsGif, 20000, 20000));
  for (const std::string& path : {bottomUp, topDown, jpeg, gif}) {
    const ui::PictureLoad load = files.Load(path);
    EXPECT_EQ(load.picture, nullptr) << path;
    EXPECT_EQ(load.problem.kind, Kind::TooLarge) << path;
    EXPECT_EQ(load.problem.width, 20000) << path;
    EXPECT_EQ(load.problem.height, 20000) << path;
  }
}

TEST_F(PictureFileProblemsTest, AFifoIsNoFileAndDoesNotHang) {
  // Opening a FIFO for reading normally blocks until someone opens it for writing, which nobody
  // does here, so a plain open would never return.
  const std::string fifo = folder.PathOf(QStringLiteral("pipe.bmp"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(files.Load(fifo).problem.kind, Kind::NotAFile);
}

// Exits with 0 when a picture came, else 10 + the reason.
[[noreturn]] void LoadAsOrdinaryUser(const std::string& path) {
  // Rights are given up before the load, because root can read a file of mode 000 and would see no
  // problem.
  BecomeOrdinaryUser();
  const ui::PictureLoad load = ui::qt::QtPictureFiles().Load(path);
  // _Exit skips the exit handlers and static destructors that this child inherited from the test
  // process.
  std::_Exit(load.picture ? 0 : 10 + static_cast<int>(load.problem.kind));
}

TEST(PictureFilePermissionDeathTest, TellsAFileTheUserMayNotReadFromAMissingOne) {
  const TestFolder folder;
  const QByteArray bmp = Encoded(Gradient(4, 3), "BMP");
  const std::string readable = folder.Write(QStringLiteral("readable.bmp"), bmp);
  const std::string locked = folder.Write(QStringLiteral("locked.bmp"), bmp);
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("closed")));
  const std::string inside = folder.Write(QStringLiteral("closed/inside.bmp"), bmp);
  const std::string closed = folder.PathOf(QStringLiteral("closed"));
  // The folder is closed only after inside.bmp has been written into it. It is opened again at the
  // end of the test so that the temporary folder can be removed without root's rights.
  ASSERT_EQ(::chmod(closed.c_str(), 0), 0);
  const struct {
    const char* what;
    std::string path;
    int exitCode;
  } cases[] = {
      {"readable", readable, 0},
      {"missing", folder.PathOf(QStringLiteral("missing.bmp")), 10 + int(Kind::Missing)},
      {"mode 000", locked, 10 + int(Kind::NoReadPermission)},
      {"in a folder the user may not enter", inside, 10 + int(Kind::NoReadPermission)},
  };
  for (const auto& c : cases) {
    // The statement runs in a child process, so the change of user does not reach the test process
    // or the next case.
    EXPECT_EXIT(LoadAsOrdinaryUser(c.path), testing::ExitedWithCode(c.exitCode), "") << c.what;
  }
  ::chmod(closed.c_str(), 0755);
}

}  // namespace
