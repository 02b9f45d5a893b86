/*
 * Lets toolkit code give Qt's event queue a turn.
 */
#pragma once

#include "ui/toolkit/EventPump.h"

namespace ui::qt {

class QtEventPump : public EventPump {
 public:
  void ProcessPendingEvents() override;
  void WaitForEvents() override;
};

}  // namespace ui::qt
