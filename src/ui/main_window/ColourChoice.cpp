#include "digitiser/Rounding.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"
#include "ui/main_window/WholePixels.h"

namespace ui {

void MainWindow::OnPictureMouseMove(int, int, float x, float y) {
  if (ColorChosen) return;
  const auto column = digitiser::RoundToInt32(x);
  const auto row = digitiser::RoundToInt32(y);
  if (!column || !row) return;
  const digitiser::ColourValue colour = view_.PicBmp().Pixels().PixelAt(*column, *row);
  // Outside the visible area (a held button drags the pointer off the box) there
  // is no colour to show; the swatch keeps the last one read on the picture.
  if (colour == digitiser::kNoColour) return;
  view_.ShpColor().SetFillColour(colour);
}

void MainWindow::OnPictureDoubleClick() {
  CurveColor = view_.ShpColor().FillColour();
  RegionLeft = 0;
  RegionTop = 0;
  ColorChosen = true;
  PictureBoxView& picBmp = view_.PicBmp();
  RegionWidth = WholePixels(picBmp.InnerWidth());
  RegionHeight = WholePixels(picBmp.InnerHeight());

  PlaceRectangleOnRegion();
  view_.ShpRec().SetVisible(true);
  RegionReady = true;
  picBmp.Repaint();
  ShowRectangleSize(main_window_texts::kDefaultRegionLength);
}

void MainWindow::OnPictureMouseDown(int button, int, float, float) {
  constexpr int kRightButtonOnly = 2;
  if (button != kRightButtonOnly) return;
  ColorChosen = false;
  view_.ShpRec().SetVisible(false);
  HideHandles();
  RegionReady = false;
  view_.Window().SetCaption(MainCaption);
  view_.PicBmp().Repaint();
}

}  // namespace ui
