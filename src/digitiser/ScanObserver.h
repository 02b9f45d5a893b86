#pragma once

#include <cstdint>

namespace digitiser {

// What a scan calls after every column: the window writes its progress caption,
// then processes pending events.
class ScanObserver {
 public:
  virtual ~ScanObserver() = default;
  virtual void ShowProgress(std::int32_t column) = 0;
  // False when the program is ending: the scan stops at once.
  virtual bool ProcessPendingEvents() = 0;
};

}  // namespace digitiser
