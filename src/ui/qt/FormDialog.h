#pragma once

#include <QDialog>
#include <functional>

class QCloseEvent;
class QPushButton;
class QWindow;

namespace ui::qt {

// A modeless dialog window of the program that reports to its logic: becoming
// active from another of the program's windows, its OK button (also Enter and
// Esc), and the title bar's close button. The logic may destroy its view from
// inside a report, so the window tells whether it is reporting and the view then
// leaves the deletion to the event loop.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  struct Reports {
    std::function<void()> activate;
    std::function<void()> okClick;
    std::function<void()> close;
  };

  explicit FormDialog(Reports reports);

  // The logic is going away: report nothing from now on.
  void Detach();
  bool Reporting() const { return reporting_ > 0; }

  // Hides it at once and deletes it: later, when it is inside one of its own
  // reports, at once otherwise.
  void Dispose();

  // Shows it without blocking, in front, as the active window; reports the
  // activation once, at once, whether or not the window system activates it.
  void ShowActive();

 protected:
  // Makes `button` the default button, whose click reports OK.
  void SetOkButton(QPushButton* button);
  // Esc confirms like OK; it never closes the dialog.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnActivated(QWindow* window, bool fromOwnWindow);
  void Report(std::function<void()> Reports::*which);

  Reports reports_;
  int reporting_ = 0;
  // The window system's activation that follows ShowActive was reported already.
  bool showReported_ = false;
};

}  // namespace ui::qt
