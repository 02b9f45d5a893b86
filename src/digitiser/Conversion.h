#pragma once

#include <cstdint>

#include "digitiser/Colour.h"
#include "digitiser/ConversionSettings.h"
#include "digitiser/DataFileWriter.h"
#include "digitiser/PixelReader.h"
#include "digitiser/Region.h"
#include "digitiser/ScanObserver.h"

namespace digitiser {

// The values a conversion fixes once, after the dialog's wait.
struct ConversionPlan {
  float XScale = 0.0f;
  float YScale = 0.0f;
  std::int16_t XTextWidth = 0;
  std::int32_t ColStart = 0;
  std::int32_t RowStart = 0;
  std::int32_t ColEnd = 0;
  std::int32_t RowEnd = 0;
};

enum class ConversionRefusal {
  None,
  EmptyRegion,       // width or height 0 (or negative)
  ZeroInterval,      // DatSamp 0
  RegionOutOfRange,  // an end column or row beyond the 32-bit range
  NotFinite,         // a scale factor or a mapped value leaves the float range
};

struct PlanOutcome {
  ConversionRefusal refusal = ConversionRefusal::None;
  ConversionPlan plan;  // valid when refusal is None
};

PlanOutcome PlanConversion(const Region& region, const ConversionSettings& settings);

enum class ConversionStatus { Completed, FileError, Stopped };

// Opens the file, scans the planned columns and rows, writes the lines and
// closes the file. `settings` (DatSamp, IntData, XStart, YStart) are read at
// every use, `curveColour` at every column. `columnHit` is the window's flag.
ConversionStatus RunConversion(const ConversionPlan& plan, const PixelReader& pixels,
                               const ConversionSettings& settings, const ColourValue& curveColour,
                               bool& columnHit, DataFileWriter& writer, ScanObserver& observer);

}  // namespace digitiser
