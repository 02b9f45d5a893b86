/*
 * Turns the marked region into a data file and then opens that file. OnConvert checks that a
 * region exists, waits for the parameter dialog, plans from the region and settings, and scans
 * only when the plan is not refused. The wait and the step before the scan let other events run,
 * so handlers may change the region, show the handles or end the program midway. For that reason
 * ending_ is tested again after each of them.
 */
#include "digitiser/Conversion.h"

#include <string>

#include "digitiser/Region.h"
#include "ui/main_window/Layout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/ScanProgress.h"
#include "ui/main_window/Texts.h"

namespace ui {
namespace {

// OnConvert asks only for real refusals, so the None case and the empty text are there just to
// complete the switch.
const char* RefusalText(digitiser::ConversionRefusal refusal) {
  switch (refusal) {
    case digitiser::ConversionRefusal::EmptyRegion:
      return main_window_texts::kEmptyRegion;
    case digitiser::ConversionRefusal::ZeroInterval:
      return common_texts::kZeroInterval;
    case digitiser::ConversionRefusal::RegionOutOfRange:
      return main_window_texts::kRegionOutOfRange;
    case digitiser::ConversionRefusal::NotFinite:
      return main_window_texts::kValuesOutOfRange;
    case digitiser::ConversionRefusal::None:
      break;
  }
  return "";
}

}  // namespace

void MainWindow::OnConvert() {
  MessageBoxes& messages = toolkit_.messages;
  // Comes first because event handlers can run inside a scan, and this command may be one of them.
  if (RefusedDuringScan()) return;
  if (!RegionReady) {
    messages.Critical(main_window_texts::kRecogniseFirst, common_texts::kNoticeTitle);
    return;
  }
  // Said before the dialog asks for settings that could not be used.
  if (RegionWidth <= 0 || RegionHeight <= 0) {
    messages.Critical(main_window_texts::kEmptyRegion, common_texts::kNoticeTitle);
    return;
  }
  HideHandles();

  if (!WaitForParameters()) return;

  // Built after the wait, so a region changed while the dialog was open is converted as it now
  // stands.
  const digitiser::Region region{RegionLeft, RegionTop, RegionWidth, RegionHeight};
  const digitiser::PlanOutcome planned = digitiser::PlanConversion(region, settings_);
  if (planned.refusal != digitiser::ConversionRefusal::None) {
    // The handles were hidden before the wait; they come back before the message opens.
    ShowRegionAfterConversion();
    messages.Critical(RefusalText(planned.refusal), common_texts::kNoticeTitle);
    return;
  }

  // Marks the scan so that RefusedDuringScan turns away further recognise and convert commands
  // until it is over.
  scan_ = Scan::Conversion;
  const digitiser::ConversionStatus status = ScanRegion(planned.plan);
  scan_ = Scan::None;
  // Stopped means the program is ending, so the window is left alone and no message is shown.
  if (status == digitiser::ConversionStatus::Stopped) return;

  ShowRegionAfterConversion();
  const std::string& path = dataFile_.Path();
  if (status == digitiser::ConversionStatus::FileError) {
    std::string text = main_window_texts::kCannotWriteDataFile + path;
    const std::string reason = main_window_texts::DataFileProblemText(dataFile_.LastProblem());
    // The reason goes on a second line, and only when there is one.
    if (!reason.empty()) text += "\n" + reason;
    messages.Critical(text, common_texts::kNoticeTitle);
    return;
  }
  messages.Inform(main_window_texts::kConversionDone, main_window_texts::kConversionStateTitle);
  // Exit may have come while the message was open.
  if (ending_) return;
  if (!toolkit_.opener.Open(path)) {
    messages.Critical(main_window_texts::kNoFileHandler + path, common_texts::kNoticeTitle);
  }
}

bool MainWindow::WaitForParameters() {
  // Each conversion starts from fresh defaults, replacing earlier entries: a region 300 wide and
  // 200 high offers 0 to 300 for X and 0 to 200 for Y.
  settings_.XStart = 0.0f;
  settings_.YStart = 0.0f;
  settings_.XMax = static_cast<float>(RegionWidth);
  settings_.YMax = static_cast<float>(RegionHeight);
  settings_.DatSamp = 1;
  settings_.IntData = true;

  // Reading the width loads the dialog where needed; its own centring is then replaced.
  const float dialogWidth = parameterDialog_.Width();
  parameterDialog_.SetLeft((toolkit_.screen.Width() - dialogWidth) / 2.0f);
  const float dialogHeight = parameterDialog_.Height();
  // The lift is taken off before halving, so it counts half: with a screen of 12000 and a dialog
  // of 4000, the top is (12000 - 500 - 4000) / 2 = 3750, which is 250 above the centred 4000.
  parameterDialog_.SetTop(
      (toolkit_.screen.Height() - main_window_layout::kParameterDialogLift - dialogHeight) / 2.0f);
  parameterDialog_.Show();
  // Must be false when the loop starts, or a true left by an earlier conversion would end the wait
  // at once.
  settings_.ParamsDone = false;
  while (!settings_.ParamsDone && !ending_) toolkit_.events.WaitForEvents();
  // Ending wins even when the parameters were confirmed in the same pass.
  return !ending_;
}

digitiser::ConversionStatus MainWindow::ScanRegion(const digitiser::ConversionPlan& plan) {
  const digitiser::PixelReader& pixels = view_.PicBmp().Pixels();
  // Repainted without the overlays before the first pixel is read; a command run
  // during the wait may have shown the handles again.
  HideHandles();
  view_.ShpRec().SetVisible(false);
  toolkit_.events.ProcessPendingEvents();
  // The events just processed may have included Exit or the window closing.
  if (ending_) return digitiser::ConversionStatus::Stopped;

  ScanProgress progress(view_.Window(), toolkit_.events, ending_,
                        main_window_texts::kConversionTotal, RegionWidth,
                        main_window_texts::kConversionCurrent);
  return digitiser::RunConversion(plan, pixels, settings_, CurveColor, ColumnHit, dataFile_,
                                  progress);
}

void MainWindow::ShowRegionAfterConversion() {
  view_.ShpRec().SetVisible(true);
  UpdateRegionHandles();
  view_.PicBmp().Repaint();
  // Set last, so it replaces whatever caption the scan or the handle update left.
  view_.Window().SetCaption(MainCaption);
}

}  // namespace ui
