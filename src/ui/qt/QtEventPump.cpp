/*
 * Runs pending Qt events at once, or sleeps until one arrives and handles that.
 */
#include "ui/qt/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace ui::qt {

void QtEventPump::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void QtEventPump::WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace ui::qt
