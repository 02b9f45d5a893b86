#include "ui/qt/QtAboutBoxView.h"

#include "ui/qt/WindowTwips.h"

namespace ui::qt {

QtAboutBoxView::QtAboutBoxView(AboutBoxEvents& events)
    : window_(new AboutBoxWindow({[&events] { events.OnActivate(); },
                                  [&events] { events.OnCmdOkClick(); },
                                  [&events] { events.OnClosed(); }})) {}

QtAboutBoxView::~QtAboutBoxView() {
  if (!window_.isNull()) window_->Dispose();
}

float QtAboutBoxView::Left() const { return OuterLeft(*window_); }
float QtAboutBoxView::Top() const { return OuterTop(*window_); }
float QtAboutBoxView::Width() const { return OuterWidth(*window_); }
float QtAboutBoxView::Height() const { return OuterHeight(*window_); }
void QtAboutBoxView::SetLeft(float twips) { SetOuterLeft(*window_, twips); }
void QtAboutBoxView::SetTop(float twips) { SetOuterTop(*window_, twips); }
void QtAboutBoxView::KeepOnTop() { KeepAboveOthers(*window_); }
void QtAboutBoxView::Show() { window_->ShowActive(); }

}  // namespace ui::qt
