#pragma once

#include <cstdint>
#include <string>

#include "digitiser/ScanObserver.h"
#include "ui/toolkit/MainWindowView.h"
#include "ui/toolkit/Services.h"

namespace ui {

// The main window's side of a scan: after every column the caption counts the
// columns ("<total label><total><current label><column>") and pending events are
// handled; the scan stops once the program is ending.
class ScanProgress : public digitiser::ScanObserver {
 public:
  // `total` and `ending` are read at every column: handlers that run inside the
  // scan may change them.
  ScanProgress(WindowView& window, EventPump& events, const bool& ending, std::string totalLabel,
               const std::int32_t& total, std::string currentLabel);

  void ShowProgress(std::int32_t column) override;
  bool ProcessPendingEvents() override;

 private:
  WindowView& window_;
  EventPump& events_;
  const bool& ending_;
  std::string totalLabel_;
  const std::int32_t& total_;
  std::string currentLabel_;
};

}  // namespace ui
