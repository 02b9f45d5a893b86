#pragma once

// The words every window uses alike.

#include "ui/ProgramVersion.h"

namespace ui::common_texts {

// The main window's first caption and the About box's product line.
inline constexpr char kProgramTitle[] = VOMLIX_PROGRAM_TITLE;
// The title of every message box that reports a refusal or a failure.
inline constexpr char kNoticeTitle[] = "提示信息";
inline constexpr char kOk[] = "确定";
// Both the dialog and the conversion refuse an interval of 0 in these words.
inline constexpr char kZeroInterval[] = "采样间隔不能为零";

}  // namespace ui::common_texts
