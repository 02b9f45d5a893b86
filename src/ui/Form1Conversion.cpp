/*
 * Runs the conversion command from its first checks to the opened data file, in one call that
 * stays active while events are processed. A ready, non-empty region leads to the parameter
 * dialog, then PlanConversion turns region and settings into a plan or a refusal, and ScanRegion
 * carries the plan out with the rectangle hidden. Other handlers can run during the wait and the
 * scan and may set ending_; the command then returns without restoring the display.
 */
#include <string>

#include "digitiser/Conversion.h"
#include "digitiser/Region.h"
#include "ui/Form1.h"
#include "ui/Form1Texts.h"
#include "ui/ScanProgress.h"

namespace ui {
namespace {

const char* RefusalText(digitiser::ConversionRefusal refusal) {
  switch (refusal) {
    case digitiser::ConversionRefusal::EmptyRegion:
      return form1_texts::kEmptyRegion;
    case digitiser::ConversionRefusal::ZeroInterval:
      return form1_texts::kZeroInterval;
    case digitiser::ConversionRefusal::RegionOutOfRange:
      return form1_texts::kRegionOutOfRange;
    case digitiser::ConversionRefusal::NotFinite:
      return form1_texts::kValuesOutOfRange;
    case digitiser::ConversionRefusal::None:
      break;
  }
  // Reached for None, which OnMnuChangeClick rules out before it asks for a text.
  return "";
}

}  // namespace

void Form1::OnMnuChangeClick() {
  MessageBoxes& messages = toolkit_.messages;
  // A second run would need the file the first one is writing, and would change
  // the settings under it.
  if (scanning_) {
    messages.Critical(form1_texts::kConversionRunning, form1_texts::kNoticeTitle);
    return;
  }
  if (!RegionReady) {
    messages.Critical(form1_texts::kRecogniseFirst, form1_texts::kNoticeTitle);
    return;
  }
  // Said before the dialog asks for settings that could not be used.
  if (RegionWidth <= 0 || RegionHeight <= 0) {
    messages.Critical(form1_texts::kEmptyRegion, form1_texts::kNoticeTitle);
    return;
  }
  HideHandles();

  if (!WaitForParameters()) return;

  // Built after the wait, since handlers that ran during it may have changed the fields checked
  // above.
  const digitiser::Region region{RegionLeft, RegionTop, RegionWidth, RegionHeight};
  const digitiser::PlanOutcome planned = digitiser::PlanConversion(region, module1_);
  if (planned.refusal != digitiser::ConversionRefusal::None) {
    // The handles were hidden before the dialog, so the display is restored before the message
    // opens.
    ShowRegionAfterConversion();
    messages.Critical(RefusalText(planned.refusal), form1_texts::kNoticeTitle);
    return;
  }

  // Set around the scan because its observer processes events, and a second click on this command
  // can arrive there.
  scanning_ = true;
  const digitiser::ConversionStatus status = ScanRegion(planned.plan);
  scanning_ = false;
  if (status == digitiser::ConversionStatus::Stopped) return;

  ShowRegionAfterConversion();
  const std::string& path = dataFile_.Path();
  if (status == digitiser::ConversionStatus::FileError) {
    messages.Critical(form1_texts::kCannotWriteDataFile + path, form1_texts::kNoticeTitle);
    return;
  }
  messages.Inform(form1_texts::kConversionDone, form1_texts::kConversionStateTitle);
  // Exit may have come while the message was open.
  if (ending_) return;
  if (!toolkit_.opener.Open(path)) {
    messages.Critical(form1_texts::kNoFileHandler + path, form1_texts::kNoticeTitle);
  }
}

// The defaults map the region onto itself: a region 400 wide and 300 high offers X from 0 to 400
// and Y from 0 to 300. They overwrite the values of an earlier run, so they must be set before the
// dialog is shown.
bool Form1::WaitForParameters() {
  module1_.XStart = 0.0f;
  module1_.YStart = 0.0f;
  module1_.XMax = static_cast<float>(RegionWidth);
  module1_.YMax = static_cast<float>(RegionHeight);
  module1_.DatSamp = 1;
  module1_.IntData = true;

  // Reading the width loads the dialog where needed; its own centring is then replaced.
  const float dialogWidth = form2_.Width();
  form2_.SetLeft((toolkit_.screen.Width() - dialogWidth) / 2.0f);
  const float dialogHeight = form2_.Height();
  // Sits 250 above the true centre: with a screen height of 11500 and a dialog height of 5000, top
  // is (11500 - 500 - 5000) / 2 = 3000.
  form2_.SetTop((toolkit_.screen.Height() - 500.0f - dialogHeight) / 2.0f);
  form2_.Show();
  // Cleared before the loop, or a true left by an earlier run would end the wait at once.
  module1_.ParamsDone = false;
  while (!module1_.ParamsDone && !ending_) toolkit_.events.WaitForEvents();
  return !ending_;
}

digitiser::ConversionStatus Form1::ScanRegion(const digitiser::ConversionPlan& plan) {
  const digitiser::PixelReader& pixels = view_.PicBmp().Pixels();
  // Repainted without the overlays before the first pixel is read.
  view_.ShpRec().SetVisible(false);
  toolkit_.events.ProcessPendingEvents();
  // Exit or closing the window may have been among the events just processed.
  if (ending_) return digitiser::ConversionStatus::Stopped;

  ScanProgress progress(view_.Window(), toolkit_.events, ending_, form1_texts::kConversionTotal,
                        RegionWidth, form1_texts::kConversionCurrent);
  return digitiser::RunConversion(plan, pixels, module1_, CurveColor, ColumnHit, dataFile_,
                                  progress);
}

// UpdateRegionHandles writes the rectangle's size into the caption, so the main caption has to be
// set after it.
void Form1::ShowRegionAfterConversion() {
  view_.ShpRec().SetVisible(true);
  UpdateRegionHandles();
  view_.PicBmp().Repaint();
  view_.Window().SetCaption(MainCaption);
}

}  // namespace ui
