#include "ui/about_box/AboutBox.h"

#include <cassert>

namespace ui {

AboutBox::AboutBox(AboutBoxFactory& factory, ScreenView& screen)
    : factory_(factory), screen_(screen) {}

AboutBox::~AboutBox() = default;

void AboutBox::Show() {
  if (!IsLoaded()) Load();
  view_->Show();
}

void AboutBox::Close() { OnClose(); }

void AboutBox::Load() {
  view_ = factory_.Create(*this);
  const float width = view_->Width();
  const float screenWidth = screen_.Width();
  view_->SetLeft((screenWidth - width) / 2.0f);
  const float height = view_->Height();
  const float screenHeight = screen_.Height();
  view_->SetTop((screenHeight - height) / 2.0f);
}

void AboutBox::OnActivate() {
  // Only a loaded box has a window to report from.
  assert(IsLoaded());
  view_->KeepOnTop();
}

void AboutBox::OnOk() { Close(); }

void AboutBox::OnClose() {
  // The view may be reporting this very event: nothing of it is used after.
  view_.reset();
}

}  // namespace ui
