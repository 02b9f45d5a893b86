#pragma once

#include <cstdint>

#include "digitiser/Colour.h"
#include "digitiser/PixelReader.h"
#include "digitiser/Region.h"
#include "digitiser/ScanObserver.h"

namespace digitiser {

struct RecognitionOutcome {
  enum class Status { Found, NothingFound, Stopped };
  Status status = Status::NothingFound;
  Region region;  // the bounding box of the topmost hits, when Found
};

// Scans columns 0..width and rows 0..height (both included), taking the topmost
// pixel of `curveColour` in each column. `curveColour` is read at every column,
// since handlers running inside the observer may change it.
RecognitionOutcome RecogniseCurve(const PixelReader& pixels, std::int32_t width,
                                  std::int32_t height, const ColourValue& curveColour,
                                  ScanObserver& observer);

}  // namespace digitiser
