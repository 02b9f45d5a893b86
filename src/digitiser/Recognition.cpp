#include "digitiser/Recognition.h"

#include <optional>

namespace digitiser {

RecognitionOutcome RecogniseCurve(const PixelReader& pixels, std::int32_t width,
                                  std::int32_t height, const ColourValue& curveColour,
                                  ScanObserver& observer) {
  RecognitionOutcome outcome;
  if (width < 0 || height < 0) return outcome;  // nothing to scan

  std::int32_t minTop = height;
  std::int32_t maxBottom = 0;
  std::int32_t minLeft = width;
  std::int32_t maxRight = 0;
  bool anyHit = false;
  // 64-bit counter: the last column may be INT32_MAX.
  for (std::int64_t i = 0; i <= width; ++i) {
    const auto column = static_cast<std::int32_t>(i);
    // The colour as the last event pass left it; only the topmost hit counts.
    if (const std::optional<std::int32_t> hit = pixels.FirstRowOf(curveColour, column, 0, height)) {
      const std::int32_t row = *hit;
      anyHit = true;
      if (row < minTop) minTop = row;
      if (row > maxBottom) maxBottom = row;
      if (column < minLeft) minLeft = column;
      if (column > maxRight) maxRight = column;
    }
    observer.ShowProgress(column);
    if (!observer.ProcessPendingEvents()) {
      outcome.status = RecognitionOutcome::Status::Stopped;
      return outcome;
    }
  }
  // Without a hit the bounds would give a negative size.
  if (!anyHit) return outcome;
  outcome.status = RecognitionOutcome::Status::Found;
  outcome.region = Region{minLeft, minTop, maxRight - minLeft, maxBottom - minTop};
  return outcome;
}

}  // namespace digitiser
