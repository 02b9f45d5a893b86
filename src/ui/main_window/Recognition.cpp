#include "digitiser/Recognition.h"

#include <cstdint>

#include "ui/main_window/MainWindow.h"
#include "ui/main_window/ScanProgress.h"
#include "ui/main_window/Texts.h"
#include "ui/main_window/WholePixels.h"

namespace ui {

void MainWindow::OnRecognise() {
  if (!ColorChosen) {
    toolkit_.messages.Critical(main_window_texts::kChooseColourFirst, common_texts::kNoticeTitle);
    return;
  }
  PictureControl& shpRec = view_.ShpRec();
  // Kept to put the display back when the picture holds no curve.
  const bool rectangleWasShown = shpRec.Visible();
  const bool handlesWereShown = view_.PicLeft().Visible();
  HideHandles();

  PictureBoxView& picBmp = view_.PicBmp();
  const digitiser::PixelReader& pixels = picBmp.Pixels();
  const std::int32_t width = WholePixels(picBmp.InnerWidth());
  const std::int32_t height = WholePixels(picBmp.InnerHeight());

  // Repainted without the overlays before the first pixel is read.
  shpRec.SetVisible(false);
  toolkit_.events.ProcessPendingEvents();
  if (ending_) return;

  ScanProgress progress(view_.Window(), toolkit_.events, ending_,
                        main_window_texts::kRecognitionTotal, width,
                        main_window_texts::kRecognitionCurrent);
  const digitiser::RecognitionOutcome outcome =
      digitiser::RecogniseCurve(pixels, width, height, CurveColor, progress);
  using Status = digitiser::RecognitionOutcome::Status;
  if (outcome.status == Status::Stopped) return;
  if (outcome.status == Status::NothingFound) {
    // The old region stays; so does the way it was shown.
    shpRec.SetVisible(rectangleWasShown);
    if (handlesWereShown) {
      UpdateRegionHandles();
    } else {
      view_.Window().SetCaption(MainCaption);
    }
    picBmp.Repaint();
    toolkit_.messages.Critical(main_window_texts::kNoCurveFound, common_texts::kNoticeTitle);
    return;
  }

  RegionWidth = outcome.region.width;
  RegionTop = outcome.region.top;
  RegionLeft = outcome.region.left;
  RegionHeight = outcome.region.height;
  PlaceRectangleOnRegion();
  shpRec.SetVisible(true);
  UpdateRegionHandles();
  RegionReady = true;
  picBmp.Repaint();
}

}  // namespace ui
