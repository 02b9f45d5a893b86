#include "digitiser/Conversion.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "digitiser/DataFile.h"

namespace digitiser {
namespace {

// Converting a double outside float's range to float is undefined behaviour.
bool ToFiniteFloat(double value, float& out) {
  // NaN and infinity fail the first test; on any failure the output keeps its old value.
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(value);
  return true;
}

// In the double arithmetic of the scan: X = XScale * (c - ColStart) + XStart.
double MappedX(const ConversionPlan& plan, float xStart, std::int64_t column) {
  return static_cast<double>(plan.XScale) * static_cast<double>(column - plan.ColStart) +
         static_cast<double>(xStart);
}

// Y grows upwards from the bottom row: Y = YScale * (RowEnd - r) + YStart.
double MappedY(const ConversionPlan& plan, float yStart, std::int64_t row) {
  return static_cast<double>(plan.YScale) * static_cast<double>(plan.RowEnd - row) +
         static_cast<double>(yStart);
}

// Both mappings are linear, so the values at the two ends bound all those between them, and
// testing the ends covers the whole region.
bool MapsIntoFloat(const ConversionPlan& plan, const ConversionSettings& settings) {
  float unused = 0.0f;
  return ToFiniteFloat(MappedX(plan, settings.XStart, plan.ColStart), unused) &&
         ToFiniteFloat(MappedX(plan, settings.XStart, plan.ColEnd), unused) &&
         ToFiniteFloat(MappedY(plan, settings.YStart, plan.RowStart), unused) &&
         ToFiniteFloat(MappedY(plan, settings.YStart, plan.RowEnd), unused);
}

// Invalid is kept apart from NotSampled so that an interval of 0 ends the run instead of silently
// skipping every column.
enum class Sampling { Sampled, NotSampled, Invalid };

// The absolute column counts, with C++'s truncating remainder; 64-bit so that
// INT32_MIN % -1 cannot overflow. An interval of 0 cannot sample.
Sampling SamplingOf(std::int64_t column, std::int32_t datSamp) {
  if (datSamp == 0) return Sampling::Invalid;
  // With an interval of 10, a region that starts at column 103 is first sampled at 110.
  return column % static_cast<std::int64_t>(datSamp) == 0 ? Sampling::Sampled
                                                          : Sampling::NotSampled;
}

// The run's state and its steps, so each step can end the run at once.
class ConversionScan {
 public:
  ConversionScan(const ConversionPlan& plan, const PixelReader& pixels,
                 const ConversionSettings& settings, const ColourValue& curveColour,
                 bool& columnHit, DataFileWriter& writer, ScanObserver& observer)
      : plan_(plan),
        pixels_(pixels),
        settings_(settings),
        curveColour_(curveColour),
        columnHit_(columnHit),
        writer_(writer),
        observer_(observer) {}

  ConversionStatus Run() {
    // Returns without Abandon: the open also fails when another run still holds this writer's
    // file, and Abandon would close it under that run.
    if (!writer_.OpenDataFile()) return ConversionStatus::FileError;
    // The counter is 64-bit because ColEnd may be the largest 32-bit value, which a 32-bit counter
    // could not step past.
    for (std::int64_t column = plan_.ColStart; column <= plan_.ColEnd; ++column) {
      if (!ScanColumn(column)) return Abandon();
    }
    if (!WriteLastPointIfSkipped()) return Abandon();
    // Buffered lines may fail only when flushed, so the run counts as completed only if the close
    // succeeds.
    return writer_.CloseDataFile() ? ConversionStatus::Completed : ConversionStatus::FileError;
  }

 private:
  bool ScanColumn(std::int64_t column) {
    columnHit_ = false;
    // The colour as the last event pass left it; rows below the first hit are not read.
    if (const std::optional<std::int32_t> row = pixels_.FirstRowOf(
            curveColour_, static_cast<std::int32_t>(column), plan_.RowStart, plan_.RowEnd)) {
      lastHitRow_ = *row;
      columnHit_ = true;
      lastHitColumn_ = column;
      if (!WritePointIfSampled(column, *row)) return false;
    }
    observer_.ShowProgress(static_cast<std::int32_t>(column));
    const Sampling sampling = SamplingOf(column, settings_.DatSamp);
    if (!Check(sampling)) return false;
    if (sampling == Sampling::Sampled && !columnHit_ &&
        !Written(writer_.WritePlaceholderLine(settings_.IntData, plan_.XTextWidth))) {
      return false;
    }
    if (!observer_.ProcessPendingEvents()) {
      status_ = ConversionStatus::Stopped;
      return false;
    }
    return true;
  }

  bool WritePointIfSampled(std::int64_t column, std::int64_t row) {
    const Sampling sampling = SamplingOf(column, settings_.DatSamp);
    if (!Check(sampling)) return false;
    return sampling == Sampling::NotSampled || WritePoint(column, row);
  }

  // The curve's last point, when sampling skipped its column.
  bool WriteLastPointIfSkipped() {
    // With an interval of 10, a last hit in column 207 is added here, while one in column 200 was
    // written by the scan. If nothing was hit the column is still 0, which counts as sampled, so
    // no point is invented.
    const Sampling sampling = SamplingOf(lastHitColumn_, settings_.DatSamp);
    if (!Check(sampling)) return false;
    return sampling == Sampling::Sampled || WritePoint(lastHitColumn_, lastHitRow_);
  }

  bool WritePoint(std::int64_t column, std::int64_t row) {
    float x = 0.0f;
    float y = 0.0f;
    // Only settings changed during the scan can leave float's range here.
    if (!ToFiniteFloat(MappedX(plan_, settings_.XStart, column), x) ||
        !ToFiniteFloat(MappedY(plan_, settings_.YStart, row), y)) {
      status_ = ConversionStatus::Stopped;
      return false;
    }
    return Written(writer_.WriteDataLine(x, y, settings_.IntData, plan_.XTextWidth));
  }

  // An interval changed to 0 during the scan cannot sample: the run stops.
  bool Check(Sampling sampling) {
    if (sampling != Sampling::Invalid) return true;
    status_ = ConversionStatus::Stopped;
    return false;
  }

  bool Written(bool ok) {
    if (!ok) status_ = ConversionStatus::FileError;
    return ok;
  }

  // A run cut short leaves the previous data file as it was.
  ConversionStatus Abandon() {
    writer_.Discard();
    return status_;
  }

  // References, so changes made while events are processed are seen at the next use; the caller
  // must keep all of these alive until Run returns.
  const ConversionPlan& plan_;
  const PixelReader& pixels_;
  const ConversionSettings& settings_;
  const ColourValue& curveColour_;
  bool& columnHit_;
  DataFileWriter& writer_;
  ScanObserver& observer_;
  std::int64_t lastHitColumn_ = 0;
  std::int64_t lastHitRow_ = 0;
  // Each step that returns false sets this first, and Abandon reports it.
  ConversionStatus status_ = ConversionStatus::Stopped;
};

}  // namespace

PlanOutcome PlanConversion(const Region& region, const ConversionSettings& settings) {
  PlanOutcome outcome;
  // Also keeps the two scale divisions below from dividing by zero.
  if (region.width <= 0 || region.height <= 0) {
    outcome.refusal = ConversionRefusal::EmptyRegion;
    return outcome;
  }
  if (settings.DatSamp == 0) {
    outcome.refusal = ConversionRefusal::ZeroInterval;
    return outcome;
  }
  // Added in 64 bits, since left 2147483000 plus width 1000 would overflow 32 bits before it could
  // be refused.
  const std::int64_t colEnd = static_cast<std::int64_t>(region.left) + region.width;
  const std::int64_t rowEnd = static_cast<std::int64_t>(region.top) + region.height;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (colEnd > kMax || rowEnd > kMax) {
    outcome.refusal = ConversionRefusal::RegionOutOfRange;
    return outcome;
  }
  ConversionPlan& plan = outcome.plan;
  // For example, left 10, width 200, XStart 0 and XMax 50 give a scale of 0.25: column 10 maps to
  // 0, column 11 to 0.25 and the end column 210 to 50.
  const double xScale = (static_cast<double>(settings.XMax) - settings.XStart) / region.width;
  const double yScale = (static_cast<double>(settings.YMax) - settings.YStart) / region.height;
  plan.XTextWidth = XTextWidthFor(settings.XMax);
  plan.ColStart = region.left;
  plan.RowStart = region.top;
  plan.ColEnd = static_cast<std::int32_t>(colEnd);
  plan.RowEnd = static_cast<std::int32_t>(rowEnd);
  // The order matters: MapsIntoFloat reads both scales from the plan, so they must be stored
  // before it runs.
  if (!ToFiniteFloat(xScale, plan.XScale) || !ToFiniteFloat(yScale, plan.YScale) ||
      !MapsIntoFloat(plan, settings)) {
    outcome.refusal = ConversionRefusal::NotFinite;
  }
  return outcome;
}

ConversionStatus RunConversion(const ConversionPlan& plan, const PixelReader& pixels,
                               const ConversionSettings& settings, const ColourValue& curveColour,
                               bool& columnHit, DataFileWriter& writer, ScanObserver& observer) {
  // A new scan object for each run, so the last hit and the status start fresh.
  return ConversionScan(plan, pixels, settings, curveColour, columnHit, writer, observer).Run();
}

}  // namespace digitiser
