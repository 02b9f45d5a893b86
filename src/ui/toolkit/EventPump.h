#pragma once

namespace ui {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Handles what is pending and returns.
  virtual void ProcessPendingEvents() = 0;
  // Sleeps until at least one event came, then handles what is pending.
  virtual void WaitForEvents() = 0;
};

}  // namespace ui
