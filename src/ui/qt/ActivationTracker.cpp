#include "ui/qt/ActivationTracker.h"

#include <QGuiApplication>

namespace ui::qt {

ActivationTracker& ActivationTracker::Instance() {
  // Owned by the application, so a test that makes a new one gets a new tracker.
  static QPointer<ActivationTracker> tracker;
  if (tracker.isNull()) tracker = new ActivationTracker(QGuiApplication::instance());
  return *tracker;
}

ActivationTracker::ActivationTracker(QObject* parent)
    : QObject(parent), previous_(QGuiApplication::focusWindow()) {
  previousCounts_ = previous_ != nullptr && previous_->modality() == Qt::NonModal;
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          &ActivationTracker::OnFocusWindowChanged);
}

void ActivationTracker::OnFocusWindowChanged(QWindow* now) {
  // A window that vanished since counts as another window (previous_ is then null).
  const bool fromOwnWindow = previousCounts_ && previous_ != now;
  previous_ = now;
  previousCounts_ = now != nullptr && now->modality() == Qt::NonModal;
  if (now != nullptr) emit Activated(now, fromOwnWindow);
}

}  // namespace ui::qt
