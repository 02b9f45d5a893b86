// The core scans over a large picture in memory, without any window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "digitiser/Conversion.h"
#include "digitiser/DataFile.h"
#include "digitiser/Recognition.h"

namespace {

using digitiser::ColourValue;

constexpr std::int32_t kWidth = 4000;
// Rows and columns are counted from 0, and 4000 x 3000 makes 12,000,000 values of four bytes,
// about 48 MB.
constexpr std::int32_t kHeight = 3000;
constexpr ColourValue kPaper = 0x00FFFFFFu;
constexpr ColourValue kCurve = 0x000000FFu;
// A colour the picture does not hold: every pixel of the area is read.
constexpr ColourValue kAbsent = 0x00123456u;

// Holds the picture as one row-major buffer, so the scans under test reach it through the virtual
// PixelAt while the floor benchmark can read the same values directly.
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
    // Tested before indexing, since the buffer has no border: column 4000 of row 0 would otherwise
    // read column 0 of row 1.
    if (column < 0 || row < 0 || column >= kWidth || row >= kHeight) return digitiser::kNoColour;
    return pixels_[std::size_t(row) * kWidth + column];
  }

  const std::vector<ColourValue>& Buffer() const { return pixels_; }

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

// The floor under both scans: every pixel read straight from the buffer, row by row.
void ReadTheBufferRowByRow(benchmark::State& state) {
  const std::vector<ColourValue>& pixels = Picture().Buffer();
  for (auto _ : state) {
    std::size_t matches = 0;
    for (std::int32_t r = 0; r < kHeight; ++r) {
      const ColourValue* row = pixels.data() + std::size_t(r) * kWidth;
      // Adds 0 or 1 without a branch; the sum stays 0 because the colour is absent.
      for (std::int32_t c = 0; c < kWidth; ++c) matches += row[c] == kAbsent;
    }
    // Uses the sum, so the optimiser cannot drop the loops as dead code.
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(ReadTheBufferRowByRow)->Unit(benchmark::kMillisecond);

// Arg: 1 with the curve's colour, 0 with a colour that is nowhere (the worst case).
void RecogniseCurveOnALargePicture(benchmark::State& state) {
  const ColourValue colour = state.range(0) != 0 ? kCurve : kAbsent;
  QuietObserver observer;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        digitiser::RecogniseCurve(Picture(), kWidth, kHeight, colour, observer));
  }
}
BENCHMARK(RecogniseCurveOnALargePicture)
    ->ArgName("CurveShown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void ConvertTheWholeLargePicture(benchmark::State& state) {
  // mkdtemp overwrites the six X in place, so this string must be writable and afterwards names
  // the folder that is removed at the end.
  std::string folder = (std::filesystem::temp_directory_path() / "vomlix-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The end column and row are scanned too, so a width of 3999 covers columns 0 to 3999. With XMax
  // also 3999 the X scale is 1.
  const digitiser::Region region{0, 0, kWidth - 1, kHeight - 1};
  digitiser::ConversionSettings settings;
  settings.XMax = static_cast<float>(region.width);
  settings.YMax = static_cast<float>(region.height);
  settings.DatSamp = static_cast<std::int32_t>(state.range(0));
  settings.IntData = state.range(1) != 0;
  const digitiser::PlanOutcome outcome = digitiser::PlanConversion(region, settings);
  const ColourValue colour = state.range(2) != 0 ? kCurve : kAbsent;
  bool columnHit = false;
  digitiser::DataFileWriter writer(digitiser::DataFilePath(folder));
  QuietObserver observer;
  for (auto _ : state) {
    const digitiser::ConversionStatus status = digitiser::RunConversion(
        outcome.plan, Picture(), settings, colour, columnHit, writer, observer);
    if (status != digitiser::ConversionStatus::Completed) state.SkipWithError("conversion failed");
  }
  std::filesystem::remove_all(folder);
}
// With the curve shown, an interval of 10 writes columns 0 to 3990 as 400 lines, plus one for the
// last point in column 3999. Without it, each column is read to the bottom and gets a placeholder
// line.
BENCHMARK(ConvertTheWholeLargePicture)
    ->ArgNames({"DatSamp", "IntData", "CurveShown"})
    ->Args({1, 1, 1})
    ->Args({1, 0, 1})
    ->Args({10, 1, 1})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
