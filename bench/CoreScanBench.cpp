// The core scans over a large picture in memory, without any window. Every scan
// reports PerRowByRowRead: its time over the time of one row-by-row read of the
// picture's buffer, the floor measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "digitiser/Conversion.h"
#include "digitiser/DataFile.h"
#include "digitiser/Recognition.h"

namespace {

using digitiser::ColourValue;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t kWidth = 4000;
// Rows and columns are counted from 0, and 4000 x 3000 makes 12,000,000 values of four bytes,
// about 48 MB.
constexpr std::int32_t kHeight = 3000;
constexpr ColourValue kPaper = 0x00FFFFFFu;
constexpr ColourValue kCurve = 0x000000FFu;
// A colour the picture does not hold: every pixel of the area is read.
constexpr ColourValue kAbsent = 0x00123456u;

bool Inside(std::int32_t column, std::int32_t row) {
  return column >= 0 && row >= 0 && column < kWidth && row < kHeight;
}

// Row-major, read only through PixelAt: the default FirstRowOf, a virtual call per pixel.
class BufferPicture : public digitiser::PixelReader {
 public:
  BufferPicture() : pixels_(std::size_t(kWidth) * kHeight, kPaper) {
    // Two periods of a sine, three pixels thick.
    for (std::int32_t c = 0; c < kWidth; ++c) {
      const double phase = 2.0 * 3.14159265358979 * 2.0 * c / kWidth;
      // Column 0 gives row 1500 and column 500, a quarter period on, gives 1500 + 1200 = 2700. The
      // three rows from there end at 2702, so the curve stays inside the 3000 rows.
      const auto row = static_cast<std::int32_t>(kHeight / 2 + 0.4 * kHeight * std::sin(phase));
      for (std::int32_t r = row; r < row + 3; ++r) pixels_[std::size_t(r) * kWidth + c] = kCurve;
    }
  }

  ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    if (!Inside(column, row)) return digitiser::kNoColour;
    return pixels_[std::size_t(row) * kWidth + column];
  }

  const std::vector<ColourValue>& Buffer() const { return pixels_; }

 private:
  std::vector<ColourValue> pixels_;
};

// The same pixels column-major: FirstRowOf searches one contiguous column.
class ColumnBufferPicture : public digitiser::PixelReader {
 public:
  explicit ColumnBufferPicture(const BufferPicture& rows) : pixels_(std::size_t(kWidth) * kHeight) {
    for (std::int32_t c = 0; c < kWidth; ++c) {
      for (std::int32_t r = 0; r < kHeight; ++r) {
        pixels_[std::size_t(c) * kHeight + r] = rows.PixelAt(c, r);
      }
    }
  }

  ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    if (!Inside(column, row)) return digitiser::kNoColour;
    return pixels_[std::size_t(column) * kHeight + row];
  }

  std::optional<std::int32_t> FirstRowOf(ColourValue colour, std::int32_t column, std::int32_t top,
                                         std::int32_t bottom) const override {
    if (top > bottom) return std::nullopt;
    // Outside the picture every pixel is kNoColour, as PixelAt gives.
    const bool outsideMatches = colour == digitiser::kNoColour;
    const bool columnOutside = column < 0 || column >= kWidth;
    if (outsideMatches && (columnOutside || top < 0)) return top;
    if (columnOutside) return std::nullopt;
    const std::int32_t first = std::max(top, 0);
    const std::int32_t last = std::min(bottom, kHeight - 1);
    if (first <= last) {
      const ColourValue* begin = pixels_.data() + std::size_t(column) * kHeight + first;
      const ColourValue* end = begin + (last - first + 1);
      const ColourValue* found = std::find(begin, end, colour);
      if (found != end) return static_cast<std::int32_t>(first + (found - begin));
    }
    if (outsideMatches && bottom >= kHeight) return std::max(top, kHeight);
    return std::nullopt;
  }

 private:
  std::vector<ColourValue> pixels_;
};

class QuietObserver : public digitiser::ScanObserver {
 public:
  void ShowProgress(std::int32_t column) override { benchmark::DoNotOptimize(column); }
  // The conversion takes false as a request to stop, so true lets every column run.
  bool ProcessPendingEvents() override { return true; }
};

const BufferPicture& Picture() {
  // Built on the first call and shared by the benchmarks, which only read it.
  static const BufferPicture picture;
  return picture;
}

const ColumnBufferPicture& ColumnPicture() {
  static const ColumnBufferPicture picture(Picture());
  return picture;
}

// Arg 0: the row-major picture through PixelAt; 1: the column buffer's FirstRowOf.
const digitiser::PixelReader& ReaderOf(std::int64_t arg) {
  if (arg != 0) return ColumnPicture();
  return Picture();
}

// The floor under both scans: every pixel read straight from the buffer, row by row.
std::size_t ReadRowByRow() {
  const std::vector<ColourValue>& pixels = Picture().Buffer();
  std::size_t matches = 0;
  for (std::int32_t r = 0; r < kHeight; ++r) {
    const ColourValue* row = pixels.data() + std::size_t(r) * kWidth;
    for (std::int32_t c = 0; c < kWidth; ++c) matches += row[c] == kAbsent;
  }
  return matches;
}

void ReadTheBufferRowByRow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadRowByRow());
}
BENCHMARK(ReadTheBufferRowByRow)->Unit(benchmark::kMillisecond);

// Seconds per row-by-row read, averaged once per run after a warm-up.
double RowByRowSeconds() {
  static const double seconds = [] {
    constexpr int kRounds = 20;
    benchmark::DoNotOptimize(ReadRowByRow());
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(ReadRowByRow());
    return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
  }();
  return seconds;
}

// Times the benchmark's loop and reports it as a multiple of the floor.
template <typename Scan>
void TimeAgainstRowByRow(benchmark::State& state, Scan scan) {
  const double floor = RowByRowSeconds();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) scan();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["PerRowByRowRead"] = seconds / static_cast<double>(state.iterations()) / floor;
}

// CurveShown: 1 with the curve's colour, 0 with a colour that is nowhere (the worst case).
void RecogniseCurveOnALargePicture(benchmark::State& state) {
  const digitiser::PixelReader& reader = ReaderOf(state.range(0));
  const ColourValue colour = state.range(1) != 0 ? kCurve : kAbsent;
  QuietObserver observer;
  TimeAgainstRowByRow(state, [&] {
    benchmark::DoNotOptimize(digitiser::RecogniseCurve(reader, kWidth, kHeight, colour, observer));
  });
}
BENCHMARK(RecogniseCurveOnALargePicture)
    ->ArgNames({"ColumnBuffer", "CurveShown"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

void ConvertTheWholeLargePicture(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vomlix-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const digitiser::PixelReader& reader = ReaderOf(state.range(0));
  const digitiser::Region region{0, 0, kWidth - 1, kHeight - 1};
  digitiser::ConversionSettings settings;
  settings.XMax = static_cast<float>(region.width);
  settings.YMax = static_cast<float>(region.height);
  settings.DatSamp = static_cast<std::int32_t>(state.range(1));
  settings.IntData = state.range(2) != 0;
  const digitiser::PlanOutcome outcome = digitiser::PlanConversion(region, settings);
  const ColourValue colour = state.range(3) != 0 ? kCurve : kAbsent;
  bool columnHit = false;
  digitiser::DataFileWriter writer(digitiser::DataFilePath(folder));
  QuietObserver observer;
  TimeAgainstRowByRow(state, [&] {
    const digitiser::ConversionStatus status = digitiser::RunConversion(
        outcome.plan, reader, settings, colour, columnHit, writer, observer);
    if (status != digitiser::ConversionStatus::Completed) state.SkipWithError("conversion failed");
  });
  std::filesystem::remove_all(folder);
}
BENCHMARK(ConvertTheWholeLargePicture)
    ->ArgNames({"ColumnBuffer", "DatSamp", "IntData", "CurveShown"})
    ->Args({0, 1, 1, 1})
    ->Args({0, 1, 0, 1})
    ->Args({0, 10, 1, 1})
    ->Args({0, 1, 1, 0})
    ->Args({1, 1, 1, 1})
    ->Args({1, 1, 0, 1})
    ->Args({1, 10, 1, 1})
    ->Args({1, 1, 1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
