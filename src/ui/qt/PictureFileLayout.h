#pragma once

#include <QByteArrayView>
#include <QSize>

// What a picture file's own structure tells before any decoding: decoders give up on
// some sizes without saying why, and some fill what a cut file lacks without a word.
namespace ui::qt {

// The BITMAPFILEHEADER and the start of the BITMAPINFOHEADER.
inline constexpr qsizetype kBmpHeadBytes = 54;

struct BmpLayout {
  QSize size;             // invalid when the headers are not whole or make no sense
  qint64 pixelsEnd = -1;  // where uncompressed pixels end; -1 when the headers cannot tell
  qint64 runsStart = -1;  // where run-length codes start; -1 when the pixels are not coded so
  bool fourBitRuns = false;
};

bool IsBmp(QByteArrayView head);
bool IsJpeg(QByteArrayView head);
bool IsGif(QByteArrayView head);

// `head` holds at least the first kBmpHeadBytes of the file when it has that many.
BmpLayout ReadBmpLayout(QByteArrayView head);

// True when a run-length BMP's codes end before its end-of-bitmap code or its last row:
// their length is known only by reading them. `bytes` is the whole file.
bool RunLengthEndsEarly(QByteArrayView bytes, const BmpLayout& layout);

// True when the data ends before the JPEG's end-of-image marker. A progressive JPEG
// cut between two scans decodes without a warning, blurred: only this tells.
bool JpegEndsEarly(QByteArrayView bytes);

// True when the data ends before the first GIF image's pixel data does; Qt shows the
// part it got as a whole picture.
bool GifEndsEarly(QByteArrayView bytes);

}  // namespace ui::qt
