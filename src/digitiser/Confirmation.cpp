/*
 * Turns the dialog's texts into conversion settings, stopping at the first text or rule that
 * fails. Each step writes straight into the caller's settings and nothing is rolled back, so a
 * refused call can leave them partly updated. The outcome carries the reason and, for an
 * unreadable text, its box.
 */
#include "digitiser/Confirmation.h"

#include "digitiser/NumberReading.h"

namespace digitiser {
namespace {

// Callers pass only a status other than Ok; Ok is listed so that the switch covers it, and would
// give BoxNotANumber.
ConfirmationRefusal UnreadableBox(NumberReadStatus status) {
  switch (status) {
    case NumberReadStatus::Empty:
      return ConfirmationRefusal::BoxEmpty;
    case NumberReadStatus::OutOfRange:
      return ConfirmationRefusal::BoxOutOfRange;
    case NumberReadStatus::NotANumber:
    case NumberReadStatus::Ok:
      break;
  }
  return ConfirmationRefusal::BoxNotANumber;
}

ConfirmationOutcome Refused(ConfirmationRefusal refusal, SettingsBox box = SettingsBox::DatSamp) {
  return {false, refusal, box};
}

}  // namespace

ConfirmationOutcome ConfirmSettings(ConversionSettings& settings, const ParameterTexts& texts,
                                    bool integerSelected, std::int32_t regionWidth,
                                    const std::string& decimalSeparator) {
  std::int32_t interval = 0;
  const NumberReadStatus intervalStatus = ReadInterval(texts.datSamp, decimalSeparator, interval);
  if (intervalStatus != NumberReadStatus::Ok) {
    return Refused(UnreadableBox(intervalStatus), SettingsBox::DatSamp);
  }
  // Every sampling test divides by the interval.
  if (interval == 0) return Refused(ConfirmationRefusal::ZeroInterval);
  settings.DatSamp = interval;
  // The interval is already stored here: with a width of 400, 400 passes, while 401 is refused yet
  // stays in DatSamp.
  if (settings.DatSamp > regionWidth) return Refused(ConfirmationRefusal::IntervalAboveWidth);

  // Read and stored one by one: a refusal keeps the boxes read before it.
  const struct {
    // References, so reading a box fills the settings field itself.
    const std::string& text;
    float& field;
    SettingsBox box;
  } dataBoxes[] = {
      {texts.xStart, settings.XStart, SettingsBox::XStart},
      {texts.yStart, settings.YStart, SettingsBox::YStart},
      {texts.xMax, settings.XMax, SettingsBox::XMax},
      {texts.yMax, settings.YMax, SettingsBox::YMax},
  };
  for (const auto& box : dataBoxes) {
    const NumberReadStatus status = ReadSingle(box.text, decimalSeparator, box.field);
    if (status != NumberReadStatus::Ok) return Refused(UnreadableBox(status), box.box);
  }

  // Equal ends pass: a start and an end of 5 are accepted.
  if (settings.XMax < settings.XStart) return Refused(ConfirmationRefusal::XEndBeforeStart);
  if (settings.YMax < settings.YStart) return Refused(ConfirmationRefusal::YEndBeforeStart);
  // Reached only after every check, so a refusal leaves both flags as they were.
  settings.IntData = integerSelected;
  settings.ParamsDone = true;
  return {true, ConfirmationRefusal::None, SettingsBox::DatSamp};
}

}  // namespace digitiser
