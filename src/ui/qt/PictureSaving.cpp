#include "ui/qt/PictureSaving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>

namespace ui::qt {

namespace {

using Kind = PictureProblem::Kind;

bool MayWrite(const QString& path, int mode) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// A device or a FIFO would be renamed over, not written to.
bool IsOtherThanAFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Why no temporary file could be made beside the target, told from the folder it goes to.
Kind OpenFailure(const QString& path) {
  const QFileInfo target(path);
  const QFileInfo file(target.exists() ? target.canonicalFilePath() : path);
  const QString folder = file.absolutePath();
  struct stat info {};
  if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
    return errno == EACCES ? Kind::NoWritePermission : Kind::CannotWrite;
  }
  if (!S_ISDIR(info.st_mode)) return Kind::CannotWrite;
  const bool fileRefused = file.exists() && !MayWrite(file.filePath(), W_OK);
  if (fileRefused || !MayWrite(folder, W_OK | X_OK)) return Kind::NoWritePermission;
  return Kind::CannotWrite;
}

Kind WriteFailure(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::NoError:
      return Kind::CannotSave;  // the writer refused the picture itself
    case QFileDevice::ResourceError:
      return Kind::DiskFull;  // Qt's name for ENOSPC
    default:
      return Kind::WriteFailed;
  }
}

}  // namespace

PictureProblem SaveImageAsBmp(const QImage& image, const std::string& path) {
  if (IsOtherThanAFile(path)) return {Kind::NotAFile, 0, 0};
  const QString name = QString::fromStdString(path);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return {OpenFailure(name), 0, 0};
  // The format is given, so the name stays exactly as chosen.
  QImageWriter writer(&file, QByteArrayLiteral("BMP"));
  // Without a commit the temporary file goes when `file` does.
  if (writer.write(image) && file.commit()) return {};
  return {WriteFailure(file.error()), 0, 0};
}

}  // namespace ui::qt
