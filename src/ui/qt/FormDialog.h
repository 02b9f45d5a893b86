#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include "ui/toolkit/Dialogs.h"

class QCloseEvent;
class QPushButton;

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

// A modeless dialog window of the program: geometry in twips (outer size),
// staying on top, showing, and its reports to its logic: becoming active from
// another of the program's windows, its OK button (also Enter and Esc), and the
// title bar's close button. The logic may dispose of the window from inside a
// report; the window then goes once the report is over.
class FormDialog : public QDialog, public virtual DialogView {
  Q_OBJECT

 public:
  explicit FormDialog(DialogEvents& events);

  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void KeepOnTop() override;
  // In front, as the active window; reports the activation once, at once,
  // whether or not the window system activates it.
  void Show() override;
  void Dispose() override;

 protected:
  // Makes `button` the default button, whose click reports OK.
  void SetOkButton(QPushButton* button);
  // Esc confirms like OK; it never closes the dialog.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Report { Activate, Ok, Close };

  void OnActivated(QWindow* window, bool fromOwnWindow);
  void Send(Report report);

  // Null once disposed: nothing is reported from then on.
  DialogEvents* events_;
  int reporting_ = 0;
  // The window system's activation that follows Show was reported already.
  bool showReported_ = false;
};

// Makes a dialog's window of class `Dialog` for its logic.
template <typename Dialog, typename View>
class QtDialogFactory : public DialogFactory<View> {
 public:
  DialogPtr<View> Create(DialogEvents& events) override {
    return DialogPtr<View>(new Dialog(events));
  }
};

}  // namespace ui::qt
