/*
 * Runs the parameter dialog's logic over a view that exists while the dialog is loaded. Geometry
 * calls and Show go through Touch, which creates and centres the view on demand. The view then
 * reports back: activation fills the boxes from the shared settings, OK hands the texts to
 * ConfirmSettings, and closing marks the parameters done and drops the view.
 */
#include "ui/parameter_dialog/ParameterDialog.h"

#include <cassert>

#include "digitiser/Confirmation.h"
#include "digitiser/NumberText.h"
#include "ui/parameter_dialog/Texts.h"

namespace ui {

// Everything is kept by reference and must outlive the dialog; the region width is therefore the
// current one at each OK.
ParameterDialog::ParameterDialog(ParameterDialogFactory& factory, ScreenView& screen,
                                 MessageBoxes& messages, const Program& program,
                                 digitiser::ConversionSettings& settings,
                                 const std::int32_t& regionWidth)
    : factory_(factory),
      screen_(screen),
      messages_(messages),
      program_(program),
      settings_(settings),
      regionWidth_(regionWidth) {}

ParameterDialog::~ParameterDialog() = default;

float ParameterDialog::Width() { return Touch().Width(); }
float ParameterDialog::Height() { return Touch().Height(); }
void ParameterDialog::SetLeft(float twips) { Touch().SetLeft(twips); }
void ParameterDialog::SetTop(float twips) { Touch().SetTop(twips); }
void ParameterDialog::Show() { Touch().Show(); }

// Takes the same path as the title bar's close button, so ParamsDone is set here too.
void ParameterDialog::Close() {
  if (IsLoaded()) OnClose();
}

ParameterDialogView& ParameterDialog::Touch() {
  if (!IsLoaded()) Load();
  return *view_;
}

void ParameterDialog::Load() {
  view_ = factory_.Create(*this);
  // Centred by halving the space left over: a screen 19200 wide and a dialog 4800 wide give 7200.
  const float left = (screen_.Width() - view_->Width()) / 2.0f;
  view_->SetLeft(left);
  const float top = (screen_.Height() - view_->Height()) / 2.0f;
  view_->SetTop(top);
  view_->KeepOnTop();
}

void ParameterDialog::OnActivate() {
  // Only a loaded dialog has a window to report from.
  assert(IsLoaded());
  const std::string separator = program_.DecimalSeparator();
  // Refilling happens at every reported activation, so text typed but not confirmed is replaced by
  // the stored settings.
  view_->SetText(ParamBox::XStart, digitiser::NumberText(settings_.XStart, separator));
  view_->SetText(ParamBox::YStart, digitiser::NumberText(settings_.YStart, separator));
  view_->SetText(ParamBox::XMax, digitiser::NumberText(settings_.XMax, separator));
  view_->SetText(ParamBox::YMax, digitiser::NumberText(settings_.YMax, separator));
  view_->SetText(ParamBox::DatSamp, digitiser::NumberText(settings_.DatSamp));
  view_->SetSelected(DataTypeOption::Int, settings_.IntData);
  // Derived from the same flag, so the two options can't disagree.
  view_->SetSelected(DataTypeOption::Float, !settings_.IntData);
}

void ParameterDialog::OnOk() {
  assert(IsLoaded());
  // The braces fill the fields by position: each axis gives its start and then its end, unlike the
  // order in OnActivate.
  const digitiser::ParameterTexts texts{view_->Text(ParamBox::XStart), view_->Text(ParamBox::XMax),
                                        view_->Text(ParamBox::YStart), view_->Text(ParamBox::YMax),
                                        view_->Text(ParamBox::DatSamp)};
  const digitiser::ConfirmationOutcome outcome =
      digitiser::ConfirmSettings(settings_, texts, view_->Selected(DataTypeOption::Int),
                                 regionWidth_, program_.DecimalSeparator());
  if (!outcome.accepted) {
    // The dialog may be closed while the message is open: nothing of it is used after.
    messages_.Critical(parameter_dialog_texts::RefusalMessage(outcome), common_texts::kNoticeTitle);
    return;
  }
  // Hidden, not closed: the view stays loaded, so a later Show reuses it without centring it
  // again.
  view_->Hide();
}

void ParameterDialog::OnClose() {
  settings_.ParamsDone = true;
  // The view may be reporting this very event: it goes last, and nothing of it after.
  view_.reset();
}

}  // namespace ui
