/*
 * Writes the scan's progress into the window caption and lets the program handle events between
 * columns.
 */
#include "ui/main_window/ScanProgress.h"

#include <utility>

#include "digitiser/NumberText.h"

namespace ui {

// Window, event pump, `ending` and `total` are kept by reference and must outlive this object; the
// labels are owned.
ScanProgress::ScanProgress(WindowView& window, EventPump& events, const bool& ending,
                           std::string totalLabel, const std::int32_t& total,
                           std::string currentLabel)
    : window_(window),
      events_(events),
      ending_(ending),
      totalLabel_(std::move(totalLabel)),
      total_(total),
      currentLabel_(std::move(currentLabel)) {}

void ScanProgress::ShowProgress(std::int32_t column) {
  window_.SetCaption(totalLabel_ + digitiser::NumberText(total_) + currentLabel_ +
                     digitiser::NumberText(column));
}

// `ending_` is read after the events, so a handler that sets it stops the scan at this column.
bool ScanProgress::ProcessPendingEvents() {
  events_.ProcessPendingEvents();
  return !ending_;
}

}  // namespace ui
