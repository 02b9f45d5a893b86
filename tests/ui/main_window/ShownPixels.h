#pragma once

// A view of the fake main window whose picture box reads what it shows: the
// picture with the visible rectangle's border and handles drawn over it, as the
// real box composes them. The fake's own reader sees the picture alone.

#include <cmath>
#include <cstdint>
#include <utility>

#include "digitiser/PixelReader.h"
#include "fake/FakeToolkit.h"
#include "ui/toolkit/MainWindowView.h"

namespace shown_pixels {

// The overlays are drawn in the window's text colour.
inline constexpr digitiser::ColourValue kOverlayColour = 0x00000000;

struct PixelSpan {
  std::int32_t first, last;  // both included; empty when last < first
  bool Holds(std::int32_t value) const { return first <= value && value <= last; }
};

inline PixelSpan Span(float start, float size) {
  const auto first = static_cast<std::int32_t>(std::lround(start));
  return {first, first + static_cast<std::int32_t>(std::lround(size)) - 1};
}

class ShownPixels : public digitiser::PixelReader {
 public:
  explicit ShownPixels(const fake::FakeMainWindow& view) : view_(view) {}

  digitiser::ColourValue PixelAt(std::int32_t column, std::int32_t row) const override {
    const digitiser::ColourValue picture = view_.picBmp.Pixels().PixelAt(column, row);
    if (picture == digitiser::kNoColour) return picture;
    for (const fake::FakePictureControl* handle :
         {&view_.picLeft, &view_.picRight, &view_.picUp, &view_.picDown}) {
      if (handle->visible && Covers(*handle, column, row)) return kOverlayColour;
    }
    if (view_.shpRec.visible && OnBorder(view_.shpRec, column, row)) return kOverlayColour;
    return picture;
  }

 private:
  static bool Covers(const fake::FakePictureControl& control, std::int32_t column,
                     std::int32_t row) {
    return Span(control.left, control.width).Holds(column) &&
           Span(control.top, control.height).Holds(row);
  }
  static bool OnBorder(const fake::FakePictureControl& control, std::int32_t column,
                       std::int32_t row) {
    const PixelSpan columns = Span(control.left, control.width);
    const PixelSpan rows = Span(control.top, control.height);
    if (!columns.Holds(column) || !rows.Holds(row)) return false;
    return column == columns.first || column == columns.last || row == rows.first ||
           row == rows.last;
  }

  const fake::FakeMainWindow& view_;
};

// The fake's picture box, read through ShownPixels.
class ShownPictureBox : public ui::PictureBoxView {
 public:
  explicit ShownPictureBox(fake::FakeMainWindow& view) : box_(view.picBmp), pixels_(view) {}
  float Left() const override { return box_.Left(); }
  float Top() const override { return box_.Top(); }
  float Width() const override { return box_.Width(); }
  float Height() const override { return box_.Height(); }
  void SetWidth(float twips) override { box_.SetWidth(twips); }
  void SetHeight(float twips) override { box_.SetHeight(twips); }
  float InnerWidth() const override { return box_.InnerWidth(); }
  float InnerHeight() const override { return box_.InnerHeight(); }
  void SetPicture(ui::PicturePtr picture) override { box_.SetPicture(std::move(picture)); }
  ui::PicturePtr GetPicture() const override { return box_.GetPicture(); }
  const digitiser::PixelReader& Pixels() const override { return pixels_; }
  void Repaint() override { box_.Repaint(); }

 private:
  fake::FakePictureBox& box_;
  ShownPixels pixels_;
};

// The fake main window's controls, its picture box read as shown.
class ShownView : public ui::MainWindowView {
 public:
  explicit ShownView(fake::FakeMainWindow& view) : view_(view), box_(view) {}
  ui::WindowView& Window() override { return view_.Window(); }
  ui::PictureBoxView& PicBmp() override { return box_; }
  ui::PictureControl& ShpRec() override { return view_.ShpRec(); }
  ui::PictureControl& PicUp() override { return view_.PicUp(); }
  ui::PictureControl& PicDown() override { return view_.PicDown(); }
  ui::PictureControl& PicLeft() override { return view_.PicLeft(); }
  ui::PictureControl& PicRight() override { return view_.PicRight(); }
  ui::SwatchView& ShpColor() override { return view_.ShpColor(); }

 private:
  fake::FakeMainWindow& view_;
  ShownPictureBox box_;
};

}  // namespace shown_pixels
