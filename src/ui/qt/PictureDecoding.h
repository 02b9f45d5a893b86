#pragma once

#include <QImage>
#include <string>

#include "ui/toolkit/Services.h"

class QMimeData;

// Pictures from files and from the clipboard's encoded bytes, with the reason when none
// can be had. Needs no QApplication.
namespace ui::qt {

// Pictures up to this many megabytes of decoded pixels open (Qt's default refuses
// anything above 256 MB); Qt's BMP reader stops at the same 16384 x 16384 pixels.
inline constexpr int kAllocationLimitMb = 1024;

// Raises Qt's allocation limit; called before every decoding, a paste's too.
void AllowLargePictures();

// The picture in the program's one format; OutOfMemory when it cannot be converted.
PictureLoad PictureFromImage(QImage image);

// A file that is missing, that the user may not read, that is too large, cut short or
// damaged each gives its own reason; no picture is made of part of a file.
PictureLoad LoadPictureFile(const std::string& path);

// For a clipboard whose offer Qt made no image of: decodes the picture formats offered,
// to tell a picture too large or damaged from none at all.
PictureLoad PictureFromOffer(const QMimeData& offer);

}  // namespace ui::qt
