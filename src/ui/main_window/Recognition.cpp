/*
 * Finds the curve of the chosen colour in the visible picture and marks it with the rectangle and
 * handles. OnRecognise takes a snapshot of the region display, hides the overlays and scans; a
 * found region replaces the fields, while an empty result puts the snapshot back. A scan stopped
 * because the program is ending does neither.
 */
#include "digitiser/Recognition.h"

#include <cstdint>

#include "ui/main_window/MainWindow.h"
#include "ui/main_window/ScanProgress.h"
#include "ui/main_window/Texts.h"
#include "ui/main_window/WholePixels.h"

namespace ui {

void MainWindow::OnRecognise() {
  if (RefusedDuringScan()) return;
  // The scan looks for CurveColor, which a double click on the picture sets together with this
  // flag.
  if (!ColorChosen) {
    toolkit_.messages.Critical(main_window_texts::kChooseColourFirst, common_texts::kNoticeTitle);
    return;
  }
  // Put back when the picture holds no curve, whatever handlers ran inside the scan.
  const RegionDisplay before = CurrentRegionDisplay();
  // Must follow the snapshot, which records whether each handle was showing.
  HideHandles();

  PictureBoxView& picBmp = view_.PicBmp();
  const digitiser::PixelReader& pixels = picBmp.Pixels();
  const std::int32_t width = WholePixels(picBmp.InnerWidth());
  const std::int32_t height = WholePixels(picBmp.InnerHeight());

  // Set for the whole of ScanPicture, because it processes events and a second scan command could
  // arrive there.
  scan_ = Scan::Recognition;
  const digitiser::RecognitionOutcome outcome = ScanPicture(pixels, width, height);
  scan_ = Scan::None;
  using Status = digitiser::RecognitionOutcome::Status;
  if (outcome.status == Status::Stopped) return;
  if (outcome.status == Status::NothingFound) {
    // Restored and repainted before the message opens, so the earlier region is already back
    // behind it.
    RestoreRegionDisplay(before);
    picBmp.Repaint();
    toolkit_.messages.Critical(main_window_texts::kNoCurveFound, common_texts::kNoticeTitle);
    return;
  }

  // All four fields must be set before PlaceRectangleOnRegion, which copies them to the rectangle.
  RegionWidth = outcome.region.width;
  RegionTop = outcome.region.top;
  RegionLeft = outcome.region.left;
  RegionHeight = outcome.region.height;
  PlaceRectangleOnRegion();
  view_.ShpRec().SetVisible(true);
  UpdateRegionHandles();
  // From here on OnConvert accepts the region.
  RegionReady = true;
  picBmp.Repaint();
}

digitiser::RecognitionOutcome MainWindow::ScanPicture(const digitiser::PixelReader& pixels,
                                                      std::int32_t width, std::int32_t height) {
  // Repainted without the overlays before the first pixel is read.
  view_.ShpRec().SetVisible(false);
  // Lets the repaint happen, but also runs any waiting command, hence the test of ending_ that
  // follows.
  toolkit_.events.ProcessPendingEvents();
  if (ending_) return {digitiser::RecognitionOutcome::Status::Stopped, {}};

  ScanProgress progress(view_.Window(), toolkit_.events, ending_,
                        main_window_texts::kRecognitionTotal, width,
                        main_window_texts::kRecognitionCurrent);
  return digitiser::RecogniseCurve(pixels, width, height, CurveColor, progress);
}

MainWindow::RegionDisplay MainWindow::CurrentRegionDisplay() {
  // The values follow the member order of RegionDisplay. The five places share one type, as do the
  // four region numbers, so a swapped pair would compile and be restored to the wrong control or
  // field.
  return {view_.Window().Caption(),
          ControlPlace::Of(view_.ShpRec()),
          ControlPlace::Of(view_.PicLeft()),
          ControlPlace::Of(view_.PicRight()),
          ControlPlace::Of(view_.PicUp()),
          ControlPlace::Of(view_.PicDown()),
          {RegionLeft, RegionTop, RegionWidth, RegionHeight},
          RegionReady};
}

// Undoes the hiding done for the scan and any change handlers made to these parts; the chosen
// colour is not part of the snapshot.
void MainWindow::RestoreRegionDisplay(const RegionDisplay& display) {
  display.rectangle.PutBack(view_.ShpRec());
  display.left.PutBack(view_.PicLeft());
  display.right.PutBack(view_.PicRight());
  display.up.PutBack(view_.PicUp());
  display.down.PutBack(view_.PicDown());
  RegionLeft = display.region.left;
  RegionTop = display.region.top;
  RegionWidth = display.region.width;
  RegionHeight = display.region.height;
  RegionReady = display.ready;
  view_.Window().SetCaption(display.caption);
}

}  // namespace ui
