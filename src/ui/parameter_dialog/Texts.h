#pragma once

// The parameter dialog's texts, in one place.

namespace ui::parameter_dialog_texts {

inline constexpr char kNoticeTitle[] = "提示信息";

}  // namespace ui::parameter_dialog_texts
