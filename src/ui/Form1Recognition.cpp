#include <cstdint>

#include "digitiser/Recognition.h"
#include "digitiser/Rounding.h"
#include "ui/Form1.h"
#include "ui/Form1Texts.h"
#include "ui/ScanProgress.h"

namespace ui {

void Form1::OnMnuScanClick() {
  if (!ColorChosen) {
    toolkit_.messages.Critical(form1_texts::kChooseColourFirst, form1_texts::kNoticeTitle);
    return;
  }
  PictureControl& shpRec = view_.ShpRec();
  // Kept to put the display back when the picture holds no curve.
  const bool rectangleWasShown = shpRec.Visible();
  const bool handlesWereShown = view_.PicLeft().Visible();
  HideHandles();

  PictureBoxView& picBmp = view_.PicBmp();
  const digitiser::PixelReader& pixels = picBmp.Pixels();
  // The inner size is in whole pixels, so it always rounds.
  const std::int32_t width = digitiser::RoundToInt32(picBmp.InnerWidth()).value_or(0);
  const std::int32_t height = digitiser::RoundToInt32(picBmp.InnerHeight()).value_or(0);

  // Repainted without the overlays before the first pixel is read.
  shpRec.SetVisible(false);
  toolkit_.events.ProcessPendingEvents();
  if (ending_) return;

  ScanProgress progress(view_.Window(), toolkit_.events, ending_, form1_texts::kRecognitionTotal,
                        width, form1_texts::kRecognitionCurrent);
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
    toolkit_.messages.Critical(form1_texts::kNoCurveFound, form1_texts::kNoticeTitle);
    return;
  }

  RegionWidth = outcome.region.width;
  RegionTop = outcome.region.top;
  RegionLeft = outcome.region.left;
  RegionHeight = outcome.region.height;
  shpRec.SetTop(static_cast<float>(RegionTop));
  shpRec.SetLeft(static_cast<float>(RegionLeft));
  shpRec.SetWidth(static_cast<float>(RegionWidth));
  shpRec.SetHeight(static_cast<float>(RegionHeight));
  shpRec.SetVisible(true);
  UpdateRegionHandles();
  RegionReady = true;
  picBmp.Repaint();
}

}  // namespace ui
