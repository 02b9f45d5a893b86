#include "ui/Form3.h"

namespace ui {

Form3::Form3(AboutBoxFactory& factory, ScreenView& screen) : factory_(factory), screen_(screen) {}

Form3::~Form3() = default;

void Form3::Show() {
  if (!IsLoaded()) Load();
  view_->Show();
}

void Form3::Close() { OnClosed(); }

void Form3::Load() {
  view_ = factory_.Create(*this);
  const float width = view_->Width();
  const float screenWidth = screen_.Width();
  view_->SetLeft((screenWidth - width) / 2.0f);
  const float height = view_->Height();
  const float screenHeight = screen_.Height();
  view_->SetTop((screenHeight - height) / 2.0f);
}

void Form3::OnActivate() {
  if (IsLoaded()) view_->KeepOnTop();
}

void Form3::OnCmdOkClick() { Close(); }

void Form3::OnClosed() {
  // The view may be reporting this very event: nothing of it is used after.
  view_.reset();
}

}  // namespace ui
