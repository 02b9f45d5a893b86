/*
 * Runs the parameter dialog over a view that exists only between Load and OnUnload. The geometry
 * calls and Show go through Touch, which creates and centres the view on demand, while the event
 * handlers return early when there is none. OnActivate copies the shared settings into the boxes,
 * and OnCmdOkClick passes the texts to ConfirmSettings, which takes the settings by name as its
 * first argument.
 */
#include "ui/Form2.h"

#include "digitiser/Confirmation.h"
#include "digitiser/NumberText.h"
#include "ui/Form2Texts.h"

namespace ui {

// Everything is held by reference and must outlive this object. The region width is therefore read
// when OK is clicked, not when the dialog was made.
Form2::Form2(ParamDialogFactory& factory, ScreenView& screen, MessageBoxes& messages,
             const Program& program, digitiser::ConversionSettings& module1,
             const std::int32_t& regionWidth)
    : factory_(factory),
      screen_(screen),
      messages_(messages),
      program_(program),
      module1_(module1),
      regionWidth_(regionWidth) {}

Form2::~Form2() = default;

float Form2::Width() { return Touch().Width(); }
float Form2::Height() { return Touch().Height(); }
void Form2::SetLeft(float twips) { Touch().SetLeft(twips); }
void Form2::SetTop(float twips) { Touch().SetTop(twips); }
void Form2::Show() { Touch().Show(); }

void Form2::Close() {
  if (IsLoaded()) OnUnload();
}

// The returned reference is good only until OnUnload resets view_, so callers use it at once and
// don't keep it.
ParamDialogView& Form2::Touch() {
  if (!IsLoaded()) Load();
  return *view_;
}

void Form2::Load() {
  view_ = factory_.Create(*this);
  // Half the spare width goes on each side: a 4000 wide dialog on a 19200 wide screen starts at
  // 7600.
  const float left = (screen_.Width() - view_->Width()) / 2.0f;
  view_->SetLeft(left);
  const float top = (screen_.Height() - view_->Height()) / 2.0f;
  view_->SetTop(top);
  view_->KeepOnTop();
}

void Form2::OnActivate() {
  if (!IsLoaded()) return;
  const std::string separator = program_.DecimalSeparator();
  view_->SetText(ParamBox::XStart, digitiser::NumberText(module1_.XStart, separator));
  view_->SetText(ParamBox::YStart, digitiser::NumberText(module1_.YStart, separator));
  view_->SetText(ParamBox::XMax, digitiser::NumberText(module1_.XMax, separator));
  view_->SetText(ParamBox::YMax, digitiser::NumberText(module1_.YMax, separator));
  view_->SetText(ParamBox::DatSamp, digitiser::NumberText(module1_.DatSamp));
  view_->SetSelected(DataTypeOption::Int, module1_.IntData);
  view_->SetSelected(DataTypeOption::Float, !module1_.IntData);
}

void Form2::OnCmdOkClick() {
  if (!IsLoaded()) return;
  // The order is both X values, then both Y values, unlike in OnActivate. All are texts, so a
  // swapped pair would still compile.
  const digitiser::ParameterTexts texts{view_->Text(ParamBox::XStart), view_->Text(ParamBox::XMax),
                                        view_->Text(ParamBox::YStart), view_->Text(ParamBox::YMax),
                                        view_->Text(ParamBox::DatSamp)};
  const digitiser::ConfirmationOutcome outcome =
      digitiser::ConfirmSettings(module1_, texts, view_->Selected(DataTypeOption::Int),
                                 regionWidth_, program_.DecimalSeparator());
  if (!outcome.accepted) {
    // The dialog may be closed while the message is open: nothing of it is used after.
    messages_.Critical(outcome.message, form2_texts::kNoticeTitle);
    return;
  }
  // Hiding leaves the view loaded, so a later Show reuses it without centring it again.
  view_->Hide();
}

void Form2::OnUnload() {
  // Set on every unload, also when the dialog is closed without OK.
  module1_.ParamsDone = true;
  // The view may be reporting this very event: it goes last, and nothing of it after.
  view_.reset();
}

}  // namespace ui
