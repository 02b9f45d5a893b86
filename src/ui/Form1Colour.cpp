#include "digitiser/Rounding.h"
#include "ui/Form1.h"
#include "ui/Form1Texts.h"
#include "ui/WholePixels.h"

namespace ui {

void Form1::OnPicBmpMouseMove(int, int, float x, float y) {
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

void Form1::OnPicBmpDblClick() {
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
  ShowRectangleSize(form1_texts::kDefaultRegionLength);
}

void Form1::OnPicBmpMouseDown(int button, int, float, float) {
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
