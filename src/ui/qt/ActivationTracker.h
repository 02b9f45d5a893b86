#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace ui::qt {

// Follows which of the program's windows is active, so a window can tell being
// activated from another of its windows apart from the user coming back from
// another program (the focus window is null while another program is active).
// Leaving a modal window (a message box, a file dialog) does not count as coming
// from another window: control only returns to the window that opened it.
class ActivationTracker : public QObject {
  Q_OBJECT

 public:
  // The one tracker of the running application; needs a QGuiApplication.
  static ActivationTracker& Instance();

 signals:
  // `window` became the active window; `fromOwnWindow` when a non-modal window
  // of this program was active just before.
  void Activated(QWindow* window, bool fromOwnWindow);

 private:
  explicit ActivationTracker(QObject* parent);
  void OnFocusWindowChanged(QWindow* now);

  QPointer<QWindow> previous_;
  bool previousCounts_ = false;
};

}  // namespace ui::qt
