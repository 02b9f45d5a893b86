/*
 * Turns the dialog's texts into conversion settings and stops at the first one that fails.
 * ConfirmSettings reads the interval and then the axis values through the number readers, and an
 * unreadable text becomes a message made of the box's name and a reason. The start and end values
 * are compared only after all four are stored, and ParamsDone is set only when every test has
 * passed.
 */
#include "digitiser/Confirmation.h"

#include "digitiser/NumberReading.h"

namespace digitiser {
namespace ConfirmationTexts {

const char* const kIntervalAboveWidth = "采样间隔不能大于区域长度";
const char* const kXEndBeforeStart = "X终点不能小于起点";
const char* const kYEndBeforeStart = "Y终点不能小于起点";
const char* const kIntervalZero = "采样间隔不能为零";

const char* const kXStartBox = "X轴起点";
const char* const kXMaxBox = "X轴终点";
const char* const kYStartBox = "Y轴起点";
const char* const kYMaxBox = "Y轴终点";
const char* const kDatSampBox = "采样间隔";

const char* const kIsEmpty = "不能为空";
const char* const kIsNoNumber = "不是有效的数字";
const char* const kIsOutOfRange = "超出范围";

}  // namespace ConfirmationTexts

namespace {

std::string UnreadableBoxMessage(const char* box, NumberReadStatus status) {
  using namespace ConfirmationTexts;
  switch (status) {
    case NumberReadStatus::Empty:
      return std::string(box) + kIsEmpty;
    case NumberReadStatus::OutOfRange:
      return std::string(box) + kIsOutOfRange;
    case NumberReadStatus::NotANumber:
    // Both callers pass only failures, so Ok does not arrive here in practice.
    case NumberReadStatus::Ok:
      break;
  }
  return std::string(box) + kIsNoNumber;
}

ConfirmationOutcome Refused(std::string message) { return {false, std::move(message)}; }

}  // namespace

ConfirmationOutcome ConfirmSettings(ConversionSettings& settings, const ParameterTexts& texts,
                                    bool integerSelected, std::int32_t regionWidth,
                                    const std::string& decimalSeparator) {
  using namespace ConfirmationTexts;
  std::int32_t interval = 0;
  const NumberReadStatus intervalStatus = ReadInterval(texts.datSamp, decimalSeparator, interval);
  if (intervalStatus != NumberReadStatus::Ok) {
    return Refused(UnreadableBoxMessage(kDatSampBox, intervalStatus));
  }
  // Every sampling test divides by the interval.
  if (interval == 0) return Refused(kIntervalZero);
  settings.DatSamp = interval;
  // An interval equal to the width is accepted: a width of 100 allows 100 and refuses 101.
  if (settings.DatSamp > regionWidth) return Refused(kIntervalAboveWidth);

  // Read and stored one by one: a refusal keeps the boxes read before it.
  const struct {
    const std::string& text;
    float& field;
    const char* box;
  } dataBoxes[] = {
      {texts.xStart, settings.XStart, kXStartBox},
      {texts.yStart, settings.YStart, kYStartBox},
      {texts.xMax, settings.XMax, kXMaxBox},
      {texts.yMax, settings.YMax, kYMaxBox},
  };
  for (const auto& box : dataBoxes) {
    const NumberReadStatus status = ReadSingle(box.text, decimalSeparator, box.field);
    if (status != NumberReadStatus::Ok) return Refused(UnreadableBoxMessage(box.box, status));
  }

  // Equal values pass; the scale is then 0 and every column maps to XStart.
  if (settings.XMax < settings.XStart) return Refused(kXEndBeforeStart);
  if (settings.YMax < settings.YStart) return Refused(kYEndBeforeStart);
  settings.IntData = integerSelected;
  settings.ParamsDone = true;
  return {true, {}};
}

}  // namespace digitiser
