/*
 * Lays the four handle pictures around the region rectangle and keeps the stored region in step
 * with it. UpdateRegionHandles works from the control outward: it places the handles, rounds the
 * rectangle into the Region fields, then puts its size in the caption. PlaceRectangleOnRegion goes
 * the other way, from the stored fields back to the control. ControlAxis lets one routine serve
 * both directions, with the two axes swapped.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "digitiser/NumberText.h"
#include "digitiser/Rounding.h"
#include "ui/main_window/ControlAxis.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"

namespace ui {
namespace {

enum class Side { Near, Far };

// Lays a handle along one side of the rectangle, just outside it, and shows it.
// `along` is the direction the side runs in, `across` the one it faces. False
// as soon as a value is refused or cannot be formed; the later steps are not run.
bool PlaceHandle(PictureControl& handle, const PictureControl& rectangle, const ControlAxis& along,
                 const ControlAxis& across, Side side) {
  if (!along.SetPosition(handle, along.Position(rectangle))) return false;
  if (!along.SetSize(handle, along.Size(rectangle))) return false;
  float position;
  // With a rectangle starting at 100, 50 long across, and a handle 8 thick, Near gives 100 - 8 =
  // 92 and Far gives 50 + 100 = 150.
  if (side == Side::Near) {
    const float thickness = across.Size(handle);
    const float start = across.Position(rectangle);
    position = start - thickness;
  } else {
    const float size = across.Size(rectangle);
    const float start = across.Position(rectangle);
    position = size + start;
  }
  if (!std::isfinite(position) || !across.SetPosition(handle, position)) return false;
  handle.SetVisible(true);
  return true;
}

// Leaves `field` as it was when the value has no rounded 32-bit form.
bool StoreRounded(float value, std::int32_t& field) {
  const auto rounded = digitiser::RoundToInt32(value);
  if (!rounded) return false;
  field = *rounded;
  return true;
}

}  // namespace

bool MainWindow::UpdateRegionHandles() {
  const PictureControl& shpRec = view_.ShpRec();
  const ControlAxis& horizontal = ControlAxis::Horizontal();
  const ControlAxis& vertical = ControlAxis::Vertical();
  // The left and right handles run vertically and face horizontally; the other two swap the axes.
  // A failure here leaves the Region fields untouched, though handles already placed stay where
  // they were put.
  if (!PlaceHandle(view_.PicLeft(), shpRec, vertical, horizontal, Side::Near) ||
      !PlaceHandle(view_.PicRight(), shpRec, vertical, horizontal, Side::Far) ||
      !PlaceHandle(view_.PicUp(), shpRec, horizontal, vertical, Side::Near) ||
      !PlaceHandle(view_.PicDown(), shpRec, horizontal, vertical, Side::Far)) {
    return false;
  }

  // Stored one by one: if the height is refused, the top, left and width are already new.
  if (!StoreRounded(shpRec.Top(), RegionTop) || !StoreRounded(shpRec.Left(), RegionLeft) ||
      !StoreRounded(shpRec.Width(), RegionWidth) || !StoreRounded(shpRec.Height(), RegionHeight)) {
    return false;
  }

  ShowRectangleSize(main_window_texts::kCurveRegionLength);
  return true;
}

// Moves the rectangle alone; the handles follow at the next UpdateRegionHandles.
void MainWindow::PlaceRectangleOnRegion() {
  PictureControl& shpRec = view_.ShpRec();
  shpRec.SetTop(static_cast<float>(RegionTop));
  shpRec.SetLeft(static_cast<float>(RegionLeft));
  shpRec.SetWidth(static_cast<float>(RegionWidth));
  shpRec.SetHeight(static_cast<float>(RegionHeight));
}

// Shows the control's own, unrounded sizes, not the Region fields.
void MainWindow::ShowRectangleSize(const char* label) {
  const PictureControl& shpRec = view_.ShpRec();
  const std::string separator = toolkit_.program.DecimalSeparator();
  const std::string width = digitiser::NumberText(shpRec.Width(), separator);
  const std::string height = digitiser::NumberText(shpRec.Height(), separator);
  view_.Window().SetCaption(label + width + main_window_texts::kRegionHeightLabel + height);
}

}  // namespace ui
