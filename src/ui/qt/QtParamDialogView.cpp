#include "ui/qt/QtParamDialogView.h"

#include <QLineEdit>
#include <QRadioButton>

#include "ui/qt/WindowTwips.h"

namespace ui::qt {

QtParamDialogView::QtParamDialogView(ParamDialogEvents& events)
    : window_(new ParamDialogWindow({[&events] { events.OnActivate(); },
                                     [&events] { events.OnCmdOkClick(); },
                                     [&events] { events.OnUnload(); }})) {}

QtParamDialogView::~QtParamDialogView() {
  if (!window_.isNull()) window_->Dispose();
}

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

float QtParamDialogView::Left() const { return OuterLeft(*window_); }
float QtParamDialogView::Top() const { return OuterTop(*window_); }
float QtParamDialogView::Width() const { return OuterWidth(*window_); }
float QtParamDialogView::Height() const { return OuterHeight(*window_); }
void QtParamDialogView::SetLeft(float twips) { SetOuterLeft(*window_, twips); }
void QtParamDialogView::SetTop(float twips) { SetOuterTop(*window_, twips); }
void QtParamDialogView::KeepOnTop() { KeepAboveOthers(*window_); }
void QtParamDialogView::Show() { window_->ShowActive(); }
void QtParamDialogView::Hide() { window_->hide(); }
bool QtParamDialogView::Shown() const { return window_->isVisible(); }

}  // namespace ui::qt
