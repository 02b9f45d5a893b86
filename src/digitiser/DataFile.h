#pragma once

#include <cstdint>
#include <string>

namespace digitiser {

// The program's folder followed by "/vmlx.txt"; the folder's text is not examined.
std::string DataFilePath(const std::string& programFolder);

// One line of the data file without its line end. In integer mode X and Y are
// floored; an x text longer than its column is written whole (the comma moves right).
std::string DataLineText(float x, float y, bool integerMode, std::int16_t xTextWidth);
std::string PlaceholderLineText(bool integerMode, std::int16_t xTextWidth);

// The width of the x column: the length of FileNumberText(xMax).
std::int16_t XTextWidthFor(float xMax);

}  // namespace digitiser
