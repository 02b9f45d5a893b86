/*
 * Holds the parameter dialog's wording and builds the message for a refused OK from the
 * confirmation's outcome. RefusalMessage uses BoxName where the refusal concerns a single box; the
 * remaining refusals have fixed sentences.
 */
#pragma once

// The parameter dialog's texts, in one place.

#include <string>

#include "digitiser/Confirmation.h"
#include "ui/CommonTexts.h"

namespace ui::parameter_dialog_texts {

inline constexpr char kCaption[] = "参数设置";
// The labels end in a colon for display beside a box; BoxName repeats the names without it for use
// inside a sentence.
inline constexpr char kXStartLabel[] = "X轴起点：";
inline constexpr char kXMaxLabel[] = "X轴终点：";
inline constexpr char kYStartLabel[] = "Y轴起点：";
inline constexpr char kYMaxLabel[] = "Y轴终点：";
inline constexpr char kDatSampLabel[] = "采样间隔（单位为像素）：";
inline constexpr char kDataTypeCaption[] = "数据类型";
inline constexpr char kIntCaption[] = "整型";
inline constexpr char kFloatCaption[] = "浮点";
// What every box holds before the dialog first fills them.
inline constexpr char kFirstText[] = "0";

inline const char* BoxName(digitiser::SettingsBox box) {
  switch (box) {
    case digitiser::SettingsBox::XStart:
      return "X轴起点";
    case digitiser::SettingsBox::XMax:
      return "X轴终点";
    case digitiser::SettingsBox::YStart:
      return "Y轴起点";
    case digitiser::SettingsBox::YMax:
      return "Y轴终点";
    case digitiser::SettingsBox::DatSamp:
      // Leaves the switch so that the final return also covers a value outside the enumeration.
      break;
  }
  return "采样间隔";
}

// Why OK was refused, as the message box says it.
inline std::string RefusalMessage(const digitiser::ConfirmationOutcome& outcome) {
  using digitiser::ConfirmationRefusal;
  switch (outcome.refusal) {
    // The box is named first: BoxEmpty with XMax gives "X轴终点不能为空".
    case ConfirmationRefusal::BoxEmpty:
      return std::string(BoxName(outcome.box)) + "不能为空";
    case ConfirmationRefusal::BoxNotANumber:
      return std::string(BoxName(outcome.box)) + "不是有效的数字";
    case ConfirmationRefusal::BoxOutOfRange:
      return std::string(BoxName(outcome.box)) + "超出范围";
    case ConfirmationRefusal::ZeroInterval:
      return common_texts::kZeroInterval;
    case ConfirmationRefusal::IntervalAboveWidth:
      return "采样间隔不能大于区域长度";
    case ConfirmationRefusal::XEndBeforeStart:
      return "X终点不能小于起点";
    case ConfirmationRefusal::YEndBeforeStart:
      return "Y终点不能小于起点";
    // An accepted outcome has no message and gives an empty string.
    case ConfirmationRefusal::None:
      break;
  }
  return {};
}

}  // namespace ui::parameter_dialog_texts
