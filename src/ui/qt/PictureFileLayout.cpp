#include "ui/qt/PictureFileLayout.h"

#include <QtEndian>
#include <cstdlib>
#include <limits>

namespace ui::qt {

namespace {

uchar ByteAt(QByteArrayView bytes, qsizetype at) { return static_cast<uchar>(bytes[at]); }

quint32 U32At(QByteArrayView bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.data() + at);
}

bool StartsWith(QByteArrayView bytes, QByteArrayView magic) {
  return bytes.size() >= magic.size() && bytes.first(magic.size()) == magic;
}

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;  // OS/2: 16-bit sizes, no compression
constexpr quint32 kInfoHeaderBytes = 40;

struct BmpFields {
  qint64 width = 0;
  qint64 height = 0;  // negative: stored top row first
  int bitsPerPixel = 0;
  quint32 compression = 0;
};

bool ReadBmpFields(QByteArrayView head, quint32 infoBytes, BmpFields* fields) {
  if (infoBytes == kCoreHeaderBytes && head.size() >= 26) {
    fields->width = qFromLittleEndian<qint16>(head.data() + 18);
    fields->height = qFromLittleEndian<qint16>(head.data() + 20);
    fields->bitsPerPixel = qFromLittleEndian<quint16>(head.data() + 24);
    return true;
  }
  if (infoBytes >= kInfoHeaderBytes && head.size() >= kBmpHeadBytes) {
    fields->width = qFromLittleEndian<qint32>(head.data() + 18);
    fields->height = qFromLittleEndian<qint32>(head.data() + 22);
    fields->bitsPerPixel = qFromLittleEndian<quint16>(head.data() + 28);
    fields->compression = U32At(head, 30);
    return true;
  }
  return false;
}

bool StoredUncompressed(const BmpFields& fields) {
  constexpr quint32 kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
  const int bits = fields.bitsPerPixel;
  const bool knownDepth =
      bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  const quint32 kind = fields.compression;
  return knownDepth && (kind == kRgb || kind == kBitFields || kind == kAlphaBitFields);
}

// Compressed data (run lengths) and entries whose colour table or masks overlap the
// pixels have no end the headers give.
qint64 UncompressedPixelsEnd(const BmpFields& fields, qint64 pixelsStart, qint64 infoBytes) {
  if (!StoredUncompressed(fields) || pixelsStart < kFileHeaderBytes + infoBytes) return -1;
  const qint64 rowBytes = (fields.width * fields.bitsPerPixel + 31) / 32 * 4;
  const qint64 rows = std::abs(fields.height);
  if (rows > (std::numeric_limits<qint64>::max() - pixelsStart) / rowBytes) {
    return std::numeric_limits<qint64>::max();
  }
  return pixelsStart + rowBytes * rows;
}

constexpr quint32 kRunLength8 = 1, kRunLength4 = 2;

bool RunLengthCoded(const BmpFields& fields) {
  return (fields.compression == kRunLength8 && fields.bitsPerPixel == 8) ||
         (fields.compression == kRunLength4 && fields.bitsPerPixel == 4);
}

// JPEG markers that stand alone, without a length.
bool StandsAlone(uchar marker) {
  return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

bool IsRestart(uchar marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Entropy-coded data ends at the first 0xFF that starts a marker other than a restart.
qsizetype EndOfScan(QByteArrayView bytes, qsizetype at) {
  for (; at + 1 < bytes.size(); ++at) {
    if (ByteAt(bytes, at) != 0xFF) continue;
    const uchar next = ByteAt(bytes, at + 1);
    if (next != 0x00 && !IsRestart(next)) return at;
    ++at;
  }
  return bytes.size();
}

qsizetype GifColourTableBytes(uchar flags) { return (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0; }

// Where the sub-blocks starting at `at` end, after their empty terminator; -1 when the data
// ends first.
qsizetype AfterGifSubBlocks(QByteArrayView bytes, qsizetype at) {
  while (at < bytes.size()) {
    const uchar length = ByteAt(bytes, at);
    at += 1 + length;
    if (length == 0) return at;
  }
  return -1;
}

}  // namespace

bool IsBmp(QByteArrayView head) { return StartsWith(head, "BM"); }

bool IsJpeg(QByteArrayView head) { return StartsWith(head, "\xFF\xD8"); }

bool IsGif(QByteArrayView head) { return StartsWith(head, "GIF8"); }

BmpLayout ReadBmpLayout(QByteArrayView head) {
  if (!IsBmp(head) || head.size() < 18) return {};
  const quint32 infoBytes = U32At(head, 14);
  BmpFields fields;
  if (!ReadBmpFields(head, infoBytes, &fields)) return {};
  const qint64 rows = std::abs(fields.height);
  constexpr qint64 kMaxSide = std::numeric_limits<int>::max();
  if (fields.width <= 0 || rows == 0 || fields.width > kMaxSide || rows > kMaxSide) return {};
  const qint64 pixelsStart = U32At(head, 10);
  BmpLayout layout{QSize(static_cast<int>(fields.width), static_cast<int>(rows)),
                   UncompressedPixelsEnd(fields, pixelsStart, infoBytes)};
  if (RunLengthCoded(fields) && pixelsStart >= kFileHeaderBytes + infoBytes) {
    layout.runsStart = pixelsStart;
    layout.fourBitRuns = fields.bitsPerPixel == 4;
  }
  return layout;
}

bool RunLengthEndsEarly(QByteArrayView bytes, const BmpLayout& layout) {
  if (layout.runsStart < 0) return false;
  const qint64 lastRow = layout.size.height() - 1;
  qint64 row = 0;
  qint64 column = 0;
  // Codes are byte pairs: a run (count, value), or an escape (0, what).
  for (qint64 at = layout.runsStart; at + 1 < bytes.size();) {
    const uchar count = ByteAt(bytes, at);
    const uchar what = ByteAt(bytes, at + 1);
    at += 2;
    if (count != 0) {
      column += count;
    } else if (what == 0) {  // end of row
      if (++row > lastRow) return false;
      column = 0;
    } else if (what == 1) {  // end of bitmap
      return false;
    } else if (what == 2) {  // move right and down
      if (at + 2 > bytes.size()) return true;
      column += ByteAt(bytes, at);
      row += ByteAt(bytes, at + 1);
      at += 2;
    } else {  // `what` pixels as they are, padded to an even number of bytes
      const qint64 pixelBytes = layout.fourBitRuns ? (what + 1) / 2 : what;
      at += (pixelBytes + 1) / 2 * 2;
      if (at > bytes.size()) return true;
      column += what;
    }
  }
  // Without a closing code the data is whole only when it filled the last row.
  return row < lastRow || column < layout.size.width();
}

bool JpegEndsEarly(QByteArrayView bytes) {
  qsizetype at = 2;  // after the start-of-image marker
  for (;;) {
    // A marker may follow fill bytes (0xFF); junk before one is skipped, as libjpeg does.
    while (at < bytes.size() && ByteAt(bytes, at) != 0xFF) ++at;
    while (at < bytes.size() && ByteAt(bytes, at) == 0xFF) ++at;
    if (at >= bytes.size()) return true;
    const uchar marker = ByteAt(bytes, at++);
    if (marker == 0xD9) return false;  // end of image
    if (StandsAlone(marker)) continue;
    if (at + 2 > bytes.size()) return true;
    // Segments are skipped whole, so a thumbnail's own end marker inside one does not count.
    at += qFromBigEndian<quint16>(bytes.data() + at);
    if (marker == 0xDA) at = EndOfScan(bytes, at);
  }
}

bool GifEndsEarly(QByteArrayView bytes) {
  constexpr qsizetype kScreenEnd = 13;  // signature and logical screen descriptor
  if (bytes.size() < kScreenEnd) return true;
  qsizetype at = kScreenEnd + GifColourTableBytes(ByteAt(bytes, 10));
  while (at < bytes.size()) {
    const uchar block = ByteAt(bytes, at++);
    if (block == 0x21) {  // extension: its label, then sub-blocks
      at = AfterGifSubBlocks(bytes, at + 1);
      if (at < 0) return true;
    } else if (block == 0x2C) {  // image: position, size and flags, then pixel data
      at += 9;
      if (at > bytes.size()) return true;
      at += GifColourTableBytes(ByteAt(bytes, at - 1)) + 1;  // + the LZW code size
      return AfterGifSubBlocks(bytes, at) < 0;
    } else {
      return false;  // the trailer, or a block the decoder will judge
    }
  }
  return true;
}

}  // namespace ui::qt
