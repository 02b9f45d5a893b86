#include "ui/qt/PictureDecoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <cerrno>

#include "ui/qt/JpegComplaints.h"
#include "ui/qt/PictureFileLayout.h"
#include "ui/qt/QtPicture.h"

namespace ui::qt {

namespace {

using Kind = PictureProblem::Kind;

constexpr qint64 kBytesPerPixel = 4;

PictureLoad Refused(Kind kind) { return {nullptr, {kind, 0, 0}}; }

bool TooLarge(QSize size) {
  return size.isValid() && static_cast<qint64>(size.width()) * size.height() * kBytesPerPixel >
                               static_cast<qint64>(kAllocationLimitMb) * 1024 * 1024;
}

Kind OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Kind::Missing;
    case EACCES:
    case EPERM:
      return Kind::NoReadPermission;
    default:
      return Kind::Unreadable;
  }
}

// Opened here rather than by the decoder, which calls a file it may not read missing.
Kind OpenForReading(const std::string& path, QFile* file) {
  // Non-blocking, so that a FIFO cannot hang the window; a regular file reads as ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenFailure(errno);
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return regular ? Kind::Unreadable : Kind::NotAFile;
  }
  return Kind::None;
}

Kind ReadFailure(const QImageReader& reader) {
  switch (reader.error()) {
    case QImageReader::DeviceError:
      return Kind::Unreadable;
    case QImageReader::UnsupportedFormatError:
      return Kind::NotAPicture;
    default:
      return Kind::Damaged;
  }
}

// What the bytes showed before decoding.
struct Layout {
  QSize size;  // invalid: the decoder's header reading tells
  bool endsEarly = false;
  bool blankFirst = false;  // the decoder may leave some pixels unwritten
  bool jpeg = false;
};

PictureLoad Decode(QIODevice& source, const Layout& layout) {
  AllowLargePictures();
  QImageReader reader(&source);
  const QSize size = layout.size.isValid() ? layout.size : reader.size();
  if (TooLarge(size)) return {nullptr, {Kind::TooLarge, size.width(), size.height()}};
  if (layout.endsEarly) return Refused(Kind::Incomplete);

  // Qt's run-length BMP decoder writes only the pixels its codes name, the rest keeping
  // whatever memory held, even in a whole file; it writes into an image of its own size and
  // format when given one.
  QImage image;
  const QImage::Format format = layout.blankFirst ? reader.imageFormat() : QImage::Format_Invalid;
  if (size.isValid() && format != QImage::Format_Invalid) {
    image = QImage(size, format);
    if (image.isNull()) return Refused(Kind::OutOfMemory);
    image.fill(0);
  }
  const JpegComplaints complaints(layout.jpeg);
  const bool read = reader.read(&image);
  if (complaints.Heard()) return Refused(Kind::Incomplete);
  if (!read) return Refused(ReadFailure(reader));
  return PictureFromImage(std::move(image));
}

// An uncompressed BMP is decoded from the source itself: its headers and length tell all,
// and a large one is not copied. Other data is read whole to find where it ends.
PictureLoad DecodeChecked(QIODevice& source) {
  const QByteArray head = source.peek(kBmpHeadBytes);
  const BmpLayout bmp = ReadBmpLayout(head);
  Layout layout;
  layout.size = bmp.size;
  layout.blankFirst = IsBmp(head) && bmp.pixelsEnd < 0;
  if (IsBmp(head) && bmp.runsStart < 0) {
    layout.endsEarly = bmp.pixelsEnd > source.size();
    return Decode(source, layout);
  }
  QByteArray bytes = source.readAll();
  if (bytes.size() < source.size()) return Refused(Kind::Unreadable);
  QBuffer whole(&bytes);
  whole.open(QIODevice::ReadOnly);
  layout.jpeg = IsJpeg(bytes);
  if (layout.jpeg) layout.endsEarly = JpegEndsEarly(bytes);
  if (IsGif(bytes)) layout.endsEarly = GifEndsEarly(bytes);
  if (IsBmp(bytes)) layout.endsEarly = RunLengthEndsEarly(bytes, bmp);
  return Decode(whole, layout);
}

Kind AsClipboardProblem(Kind kind) {
  switch (kind) {
    case Kind::TooLarge:
      return Kind::ClipboardTooLarge;
    case Kind::Damaged:
    case Kind::Incomplete:
      return Kind::ClipboardDamaged;
    default:
      return kind;
  }
}

}  // namespace

void AllowLargePictures() { QImageReader::setAllocationLimit(kAllocationLimitMb); }

PictureLoad PictureFromImage(QImage image) {
  auto picture = QtPicture::FromImage(std::move(image));
  if (!picture) return Refused(Kind::OutOfMemory);
  return {picture, {}};
}

PictureLoad LoadPictureFile(const std::string& path) {
  QFile file;
  const Kind problem = OpenForReading(path, &file);
  if (problem != Kind::None) return Refused(problem);
  return DecodeChecked(file);
}

PictureLoad PictureFromOffer(const QMimeData& offer) {
  for (const QString& format : offer.formats()) {
    if (!format.startsWith(QStringLiteral("image/"))) continue;
    QByteArray bytes = offer.data(format);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PictureLoad load = DecodeChecked(buffer);
    // A format no reader knows says nothing about the picture; the first that does decides.
    if (load.problem.kind == Kind::NotAPicture) continue;
    load.problem.kind = AsClipboardProblem(load.problem.kind);
    return load;
  }
  return Refused(Kind::NoClipboardPicture);
}

}  // namespace ui::qt
