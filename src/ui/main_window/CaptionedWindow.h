#pragma once

#include <string>

#include "ui/CommonTexts.h"
#include "ui/toolkit/MainWindowView.h"

namespace ui {

// The main window as its logic reaches it, keeping the caption it last set: the
// toolkit sets a caption but cannot tell it.
class CaptionedWindow : public WindowView {
 public:
  explicit CaptionedWindow(MainWindowView& view) : view_(view) {}

  const std::string& Caption() const { return caption_; }

  void SetCaption(const std::string& caption) override {
    caption_ = caption;
    view_.Window().SetCaption(caption);
  }
  float Left() const override { return view_.Window().Left(); }
  float Top() const override { return view_.Window().Top(); }
  float Width() const override { return view_.Window().Width(); }
  float Height() const override { return view_.Window().Height(); }
  void SetLeft(float twips) override { view_.Window().SetLeft(twips); }
  void SetTop(float twips) override { view_.Window().SetTop(twips); }
  void SetWidth(float twips) override { view_.Window().SetWidth(twips); }
  void SetHeight(float twips) override { view_.Window().SetHeight(twips); }

 private:
  MainWindowView& view_;
  // The window opens with the program's title.
  std::string caption_ = common_texts::kProgramTitle;
};

}  // namespace ui
