#include "digitiser/DataFile.h"

#include <cmath>

#include "digitiser/NumberText.h"

namespace digitiser {
namespace {

// Floating-point lines leave six more characters for the fraction.
constexpr int kFractionRoom = 6;

int XColumnWidth(bool integerMode, std::int16_t xTextWidth) {
  return integerMode ? xTextWidth : xTextWidth + kFractionRoom;
}

// A text longer than its column is kept whole: the comma moves right rather
// than a digit being lost.
std::string PaddedTo(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string DataFilePath(const std::string& programFolder) { return programFolder + "/vmlx.txt"; }

std::string DataLineText(float x, float y, bool integerMode, std::int16_t xTextWidth) {
  if (integerMode) {
    x = std::floor(x);
    y = std::floor(y);
  }
  return PaddedTo(FileNumberText(x), XColumnWidth(integerMode, xTextWidth)) + "," +
         FileNumberText(y);
}

std::string PlaceholderLineText(bool integerMode, std::int16_t xTextWidth) {
  return PaddedTo(" ?", XColumnWidth(integerMode, xTextWidth)) + ", ?";
}

std::int16_t XTextWidthFor(float xMax) {
  return static_cast<std::int16_t>(FileNumberText(xMax).size());
}

}  // namespace digitiser
