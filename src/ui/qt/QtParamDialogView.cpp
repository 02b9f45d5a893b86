/*
 * Carries the parameter dialog's view calls to a ParamDialogWindow, reading and writing text and
 * option state directly on its widgets. Three callbacks take the opposite way and pass the
 * window's activation, OK and unload to the ParamDialogEvents.
 */
#include "ui/qt/QtParamDialogView.h"

#include <QLineEdit>
#include <QRadioButton>

namespace ui::qt {

// The callbacks hold `events` by reference, so it must outlive the window that calls them.
QtParamDialogView::QtParamDialogView(ParamDialogEvents& events)
    : QtDialogView(new ParamDialogWindow({[&events] { events.OnActivate(); },
                                          [&events] { events.OnOk(); },
                                          [&events] { events.OnUnload(); }})) {}

std::string QtParamDialogView::Text(ParamBox box) const {
  return window_->Box(box).text().toStdString();
}

void QtParamDialogView::SetText(ParamBox box, const std::string& text) {
  window_->Box(box).setText(QString::fromStdString(text));
}

bool QtParamDialogView::Selected(DataTypeOption option) const {
  return window_->Option(option).isChecked();
}

void QtParamDialogView::SetSelected(DataTypeOption option, bool selected) {
  QRadioButton& button = window_->Option(option);
  // The group refuses to clear its checked button; clearing one leaves none selected.
  button.setAutoExclusive(selected);
  button.setChecked(selected);
  button.setAutoExclusive(true);
}

void QtParamDialogView::Hide() { window_->hide(); }
bool QtParamDialogView::Shown() const { return window_->isVisible(); }

}  // namespace ui::qt
