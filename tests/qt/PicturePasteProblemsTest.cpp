// A clipboard picture that cannot be pasted says what is wrong with it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "PictureProblemFixtures.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtServices.h"

namespace {

using namespace picture_problems;
using Kind = ui::PictureProblem::Kind;

// A 20000 x 20000 PNG with a few bytes of pixels: 1.6 GB once decoded.
const QByteArray kHugePng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200004e2000004e2008020000006c12d16e0000000b49444154789c"
    "63604005000010000139bd8f650000000049454e44ae426082");

// The clipboard gets encoded bytes under a format name and no ready image, so FromClipboard has to
// deal with the bytes itself. The clipboard takes ownership of the offer, which is why nothing
// deletes it here.
ui::PictureLoad PasteOffered(const QString& format, const QByteArray& bytes) {
  auto* offer = new QMimeData;
  offer->setData(format, bytes);
  QGuiApplication::clipboard()->setMimeData(offer);
  return ui::qt::QtPictureFiles().FromClipboard();
}

// The header alone gives the size. The few bytes of pixels would also make the picture incomplete,
// but its size must be the reason given.
TEST(PicturePaste, APictureTooLargeSaysSoWithItsSize) {
  const ui::PictureLoad load = PasteOffered(QStringLiteral("image/png"), kHugePng);
  EXPECT_EQ(load.picture, nullptr);
  EXPECT_EQ(load.problem.kind, Kind::ClipboardTooLarge);
  EXPECT_EQ(load.problem.width, 20000);
  EXPECT_EQ(load.problem.height, 20000);
}

// Half of the bytes keep the header, so the format is still recognisable and the user hears of
// damage instead of an empty clipboard.
TEST(PicturePaste, APictureCutShortIsDamagedNotAbsent) {
  const QByteArray png = Encoded(Gradient(400, 300), "PNG");
  const QByteArray bmp = Encoded(Gradient(400, 300), "BMP");
  for (const auto& [format, bytes] :
       {std::pair{QStringLiteral("image/png"), png.left(png.size() / 2)},
        std::pair{QStringLiteral("image/bmp"), bmp.left(bmp.size() / 2)}}) {
    const ui::PictureLoad load = PasteOffered(format, bytes);
    EXPECT_EQ(load.picture, nullptr) << format.toStdString();
    EXPECT_EQ(load.problem.kind, Kind::ClipboardDamaged) << format.toStdString();
  }
}

TEST(PicturePaste, OfferedBytesQtMadeNoImageOfArePasted) {
  const ui::PictureLoad load =
      PasteOffered(QStringLiteral("image/png"), Encoded(Gradient(40, 30), "PNG"));
  ASSERT_NE(load.picture, nullptr) << int(load.problem.kind);
  // The cast to a reference throws if the picture is of another type, which fails the test.
  const auto& image = dynamic_cast<const ui::qt::QtPicture&>(*load.picture).Image();
  EXPECT_EQ(image.size(), QSize(40, 30));
  // PNG keeps colours exactly, so the last pixel must match in full: red 39, green 29, blue 68.
  EXPECT_EQ(image.pixel(39, 29), Gradient(40, 30).pixel(39, 29));
}

// Unlike a damaged PNG, bytes in an unknown format count as no picture at all.
TEST(PicturePaste, AFormatNoReaderKnowsIsNoPicture) {
  const ui::PictureLoad load = PasteOffered(QStringLiteral("image/x-unknown"), "not a picture");
  EXPECT_EQ(load.picture, nullptr);
  EXPECT_EQ(load.problem.kind, Kind::NoClipboardPicture);
}

}  // namespace
