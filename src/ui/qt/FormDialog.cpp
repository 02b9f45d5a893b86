/*
 * Connects a modeless Qt dialog to its logic through DialogEvents. ActivationTracker watches the
 * application's focus window and signals each newly active one; FormDialog turns that signal, the
 * OK button, Esc and the close button into reports. They all go through Send, which counts running
 * reports so that Dispose knows whether the window may be deleted at once.
 */
#include "ui/qt/FormDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <utility>

#include "ui/qt/WindowTwips.h"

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
  // Overwritten after the comparison above, which needs the old window.
  previous_ = now;
  previousCounts_ = now != nullptr && now->modality() == Qt::NonModal;
  // Losing focus to another program is recorded but not signalled, so the next activation has
  // `fromOwnWindow` false.
  if (now != nullptr) emit Activated(now, fromOwnWindow);
}

FormDialog::FormDialog(DialogEvents& events) : QDialog(nullptr), events_(&events) {
  connect(&ActivationTracker::Instance(), &ActivationTracker::Activated, this,
          &FormDialog::OnActivated);
}

float FormDialog::Left() const { return OuterLeft(*this); }
float FormDialog::Top() const { return OuterTop(*this); }
float FormDialog::Width() const { return OuterWidth(*this); }
float FormDialog::Height() const { return OuterHeight(*this); }
void FormDialog::SetLeft(float twips) { SetOuterLeft(*this, twips); }
void FormDialog::SetTop(float twips) { SetOuterTop(*this, twips); }
void FormDialog::KeepOnTop() { KeepAboveOthers(*this); }

void FormDialog::Show() {
  show();
  raise();
  activateWindow();
  // Marks the activation as reported, so the signal that follows is not sent a second time.
  showReported_ = true;
  Send(Report::Activate);
}

void FormDialog::Dispose() {
  // Cleared first, so nothing that hiding sets off reaches the logic.
  events_ = nullptr;
  hide();
  // During a report Send is still running and will touch `reporting_` again, so deleting here
  // would pull the object from under it.
  if (reporting_ > 0) {
    deleteLater();
  } else {
    delete this;
  }
}

void FormDialog::SetOkButton(QPushButton* button) {
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, [this] { Send(Report::Ok); });
}

// QDialog calls this for Esc; the dialog stays open if the logic refuses the values.
void FormDialog::reject() { Send(Report::Ok); }

void FormDialog::closeEvent(QCloseEvent* event) {
  // QDialog's own closeEvent would reject(), which here means OK.
  event->accept();
  Send(Report::Close);
}

void FormDialog::OnActivated(QWindow* window, bool fromOwnWindow) {
  // Cleared by the first activation of any window, so a stale mark can't hide a later one.
  const bool alreadyReported = std::exchange(showReported_, false);
  if (window == windowHandle() && fromOwnWindow && !alreadyReported) Send(Report::Activate);
}

void FormDialog::Send(Report report) {
  if (events_ == nullptr) return;
  ++reporting_;
  switch (report) {
    case Report::Activate:
      events_->OnActivate();
      break;
    case Report::Ok:
      events_->OnOk();
      break;
    case Report::Close:
      events_->OnClose();
      break;
  }
  --reporting_;
}

}  // namespace ui::qt
