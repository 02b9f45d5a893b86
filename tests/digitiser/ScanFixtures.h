#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "digitiser/Colour.h"
#include "digitiser/PixelReader.h"
#include "digitiser/Region.h"
#include "digitiser/ScanObserver.h"
#include "support/TempFolder.h"

namespace digitiser::testing {

inline constexpr ColourValue kPaper = 0x00FFFFFFu;
inline constexpr ColourValue kCurve = 0x000000FFu;  // red

// A picture in memory; kNoColour outside it, as the picture box gives.
class MemoryPicture : public PixelReader {
 public:
  MemoryPicture(std::int32_t width, std::int32_t height)
      : width_(width), height_(height), pixels_(std::size_t(width) * height, kPaper) {}

  void Set(std::int32_t column, std::int32_t row, ColourValue colour = kCurve) {
    pixels_[std::size_t(row) * width_ + column] = colour;
  }

  ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    ++reads;
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return kNoColour;
    return pixels_[std::size_t(row) * width_ + column];
  }

  mutable long reads = 0;

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<ColourValue> pixels_;
};

// One FirstRowOf call, as a scan asked it.
struct ColumnRead {
  ColourValue colour;
  std::int32_t column;
  std::int32_t top;
  std::int32_t bottom;
  bool operator==(const ColumnRead& other) const {
    return colour == other.colour && column == other.column && top == other.top &&
           bottom == other.bottom;
  }
};

// The same picture kept column by column, searching a column's contiguous
// pixels in FirstRowOf as a fast reader does; agrees with the default row by row.
class ColumnPicture : public PixelReader {
 public:
  ColumnPicture(std::int32_t width, std::int32_t height)
      : width_(width), height_(height), pixels_(std::size_t(width) * height, kPaper) {}

  void Set(std::int32_t column, std::int32_t row, ColourValue colour = kCurve) {
    pixels_[std::size_t(column) * height_ + row] = colour;
  }

  ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return kNoColour;
    return pixels_[std::size_t(column) * height_ + row];
  }

  std::optional<std::int32_t> FirstRowOf(ColourValue colour, std::int32_t column, std::int32_t top,
                                         std::int32_t bottom) const override {
    columnReads.push_back({colour, column, top, bottom});
    if (top > bottom) return std::nullopt;
    // Outside the picture every pixel is kNoColour.
    const bool outsideMatches = colour == kNoColour;
    const bool columnOutside = column < 0 || column >= width_;
    if (outsideMatches && (columnOutside || top < 0)) return top;
    if (columnOutside) return std::nullopt;
    const std::int32_t first = std::max(top, 0);
    const std::int32_t last = std::min(bottom, height_ - 1);
    if (first <= last) {
      const ColourValue* begin = pixels_.data() + std::size_t(column) * height_ + first;
      const ColourValue* end = begin + (last - first + 1);
      const ColourValue* found = std::find(begin, end, colour);
      if (found != end) return static_cast<std::int32_t>(first + (found - begin));
    }
    if (outsideMatches && bottom >= height_) return std::max(top, height_);
    return std::nullopt;
  }

  mutable std::vector<ColumnRead> columnReads;

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<ColourValue> pixels_;
};

// Records the columns reported; runs `onColumn` as a handler inside the pass.
class RecordingObserver : public ScanObserver {
 public:
  void ShowProgress(std::int32_t column) override { columns.push_back(column); }
  bool ProcessPendingEvents() override {
    ++passes;
    if (onColumn) onColumn(columns.empty() ? 0 : columns.back());
    return stopAfterPasses < 0 || passes < stopAfterPasses;
  }

  std::vector<std::int32_t> columns;
  std::function<void(std::int32_t)> onColumn;
  int passes = 0;
  int stopAfterPasses = -1;  // false from that pass on; -1: never
};

using test_support::FileContent;
using test_support::TempFolder;

inline void ExpectRegion(const Region& region, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height) {
  EXPECT_EQ(region.left, left);
  EXPECT_EQ(region.top, top);
  EXPECT_EQ(region.width, width);
  EXPECT_EQ(region.height, height);
}

// The lines joined with the file's CR LF ends.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The names in the folder holding `file`, in no order: shows what a run left beside it.
inline std::vector<std::string> NamesBeside(const std::string& file) {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace digitiser::testing
