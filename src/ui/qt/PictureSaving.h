#pragma once

#include <QImage>
#include <string>

#include "ui/toolkit/Services.h"

namespace ui::qt {

// Writes `image` as BMP at exactly `path` (the name is not changed to fit the format)
// through a temporary file beside it, which replaces the old file only once complete:
// a save that fails leaves the old file as it was and nothing else behind. A link is
// followed and stays a link; an old file keeps its permissions.
PictureProblem SaveImageAsBmp(const QImage& image, const std::string& path);

}  // namespace ui::qt
