/*
 * Passes window events to three callbacks through Report, which counts its nesting so that Dispose
 * knows whether a callback is still running. Activation arrives both from ShowActive and from the
 * ActivationTracker signal, and showReported_ keeps one showing from being reported twice.
 */
#include "ui/qt/FormDialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <utility>

#include "ui/qt/ActivationTracker.h"

namespace ui::qt {

FormDialog::FormDialog(Reports reports) : QDialog(nullptr), reports_(std::move(reports)) {
  connect(&ActivationTracker::Instance(), &ActivationTracker::Activated, this,
          &FormDialog::OnActivated);
}

void FormDialog::Detach() { reports_ = Reports{}; }

void FormDialog::Dispose() {
  Detach();
  hide();
  // Deleting at once here would destroy the object while Report still has to lower reporting_
  // after the callback returns.
  if (Reporting()) {
    deleteLater();
  } else {
    delete this;
  }
}

void FormDialog::ShowActive() {
  show();
  raise();
  activateWindow();
  showReported_ = true;
  Report(&Reports::activate);
}

void FormDialog::SetOkButton(QPushButton* button) {
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, [this] { Report(&Reports::okClick); });
}

void FormDialog::reject() { Report(&Reports::okClick); }

void FormDialog::closeEvent(QCloseEvent* event) {
  // QDialog's own closeEvent would reject(), which here means OK.
  event->accept();
  Report(&Reports::close);
}

void FormDialog::OnActivated(QWindow* window, bool fromOwnWindow) {
  // The next activation signal uses the flag up, whichever window it is for.
  const bool alreadyReported = std::exchange(showReported_, false);
  if (window == windowHandle() && fromOwnWindow && !alreadyReported) Report(&Reports::activate);
}

void FormDialog::Report(std::function<void()> Reports::*which) {
  // A copy: the report may detach this window, which clears reports_.
  const std::function<void()> report = reports_.*which;
  if (!report) return;
  ++reporting_;
  report();
  --reporting_;
}

}  // namespace ui::qt
