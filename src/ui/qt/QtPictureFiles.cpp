/*
 * Turns files and the clipboard's image into pictures, and writes pictures out as BMP. Both ways
 * in raise Qt's allocation limit first, decode to a QImage and finish in Converted(), so the
 * caller gets either a picture or a null one with a reason to show.
 */
#include "ui/qt/QtPictureFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>

#include "ui/qt/QtPicture.h"

namespace ui::qt {

namespace {

constexpr qint64 kBytesPerPixel = 4;

std::string TooLarge(const QSize& size) {
  return "图片太大（" + std::to_string(size.width()) + "×" + std::to_string(size.height()) +
         " 像素），无法打开";
}

std::string ReadFailure(const QImageReader& reader) {
  switch (reader.error()) {
    case QImageReader::FileNotFoundError:
      return "文件不存在";
    case QImageReader::DeviceError:
      return "无法读取该文件";
    case QImageReader::UnsupportedFormatError:
      return "该文件不是可以打开的图片（BMP、JPEG 或 GIF）";
    default:
      return "图片文件已损坏，无法读取";
  }
}

// Raised before every decoding: a pasted picture is decoded through the same readers.
void AllowLargePictures() { QImageReader::setAllocationLimit(QtPictureFiles::kAllocationLimitMb); }

PictureLoad Converted(QImage image) {
  auto picture = QtPicture::FromImage(std::move(image));
  if (!picture) return {nullptr, "内存不足，无法显示该图片"};
  return {picture, ""};
}

}  // namespace

PictureLoad QtPictureFiles::Load(const std::string& path) {
  const QString file = QString::fromStdString(path);
  const QFileInfo info(file);
  if (!info.exists()) return {nullptr, "文件不存在"};
  if (!info.isFile()) return {nullptr, "这不是一个文件"};

  AllowLargePictures();
  QImageReader reader(file);
  // Goes by the content, so a JPEG named .bmp still opens.
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  // Refuses by size before any pixels are decoded. The cast makes the product 64-bit, so large
  // sides cannot overflow int. 16384 × 16384 at 4 bytes is exactly 1024 MB and passes; one more
  // column is refused. When the size is not known in advance, read() decides.
  if (size.isValid() && static_cast<qint64>(size.width()) * size.height() * kBytesPerPixel >
                            static_cast<qint64>(kAllocationLimitMb) * 1024 * 1024) {
    return {nullptr, TooLarge(size)};
  }
  QImage image = reader.read();
  if (image.isNull()) return {nullptr, ReadFailure(reader)};
  return Converted(std::move(image));
}

PictureLoad QtPictureFiles::FromClipboard() {
  AllowLargePictures();
  QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return {nullptr, "剪贴板中没有图片"};
  return Converted(std::move(image));
}

bool QtPictureFiles::SaveBmp(const Picture& picture, const std::string& path, std::string& error) {
  // A Picture of another class is refused before a writer exists, so the file at `path` stays
  // untouched.
  const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
  if (qtPicture == nullptr) {
    error = "无法保存该图片";
    return false;
  }
  // The format is given, so the name stays exactly as chosen.
  QImageWriter writer(QString::fromStdString(path), QByteArrayLiteral("BMP"));
  if (writer.write(qtPicture->Image())) return true;
  error = writer.error() == QImageWriter::DeviceError
              ? "无法写入该文件（文件夹不存在或没有写入权限）"
              : "无法保存该图片";
  return false;
}

}  // namespace ui::qt
