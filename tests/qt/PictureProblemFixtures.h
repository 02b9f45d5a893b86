#pragma once
// Files, folders and users for the tests of pictures that cannot be had or written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <string>

#include "support/OrdinaryUser.h"

namespace picture_problems {

// A picture whose colour changes along both axes, so a missing part shows.
inline QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  }
  return image;
}

inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes;
}

// The headers of an uncompressed 24-bit BMP; `height` below zero stores the top row first.
inline QByteArray BmpHeaders(int width, int height, qint64* fileSize) {
  const qint64 rowBytes = (static_cast<qint64>(width) * 3 + 3) / 4 * 4;
  *fileSize = 54 + rowBytes * std::abs(height);
  QByteArray header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  qToLittleEndian(static_cast<quint32>(*fileSize), header.data() + 2);
  qToLittleEndian(quint32{54}, header.data() + 10);
  qToLittleEndian(quint32{40}, header.data() + 14);
  qToLittleEndian(static_cast<qint32>(width), header.data() + 18);
  qToLittleEndian(static_cast<qint32>(height), header.data() + 22);
  qToLittleEndian(quint16{1}, header.data() + 26);
  qToLittleEndian(quint16{24}, header.data() + 28);
  return header;
}

class TestFolder {
 public:
  TestFolder() { ::chmod(QFile::encodeName(dir_.path()).constData(), 0755); }
  QString Path() const { return dir_.path(); }
  std::string PathOf(const QString& name) const { return dir_.filePath(name).toStdString(); }
  std::string Write(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return PathOf(name);
  }
  // A BMP whose pixels are a sparse run of zero bytes: large on screen, small on disk.
  std::string WriteSparseBmp(const QString& name, int width, int height) const {
    qint64 size = 0;
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BmpHeaders(width, height, &size));
    EXPECT_TRUE(file.resize(size));
    return PathOf(name);
  }
  QByteArray Content(const QString& name) const {
    QFile file(dir_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList Names() const {
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
  }

 private:
  QTemporaryDir dir_;
};

// Permissions do not bind root, so attempts that need them run in a child as an
// ordinary user.
inline void GiveToOrdinaryUser(const QString& path) {
  test_support::GiveToOrdinaryUser(QFile::encodeName(path).toStdString());
}

inline void BecomeOrdinaryUser() { test_support::BecomeOrdinaryUser(100); }

}  // namespace picture_problems
