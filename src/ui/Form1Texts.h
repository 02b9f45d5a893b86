#pragma once

// The main window's texts, in one place.

namespace ui::form1_texts {

inline constexpr char kMainCaption[] = "Vomlix V0.92";
inline constexpr char kNoticeTitle[] = "提示信息";

// --- colour choice, region, window fitting, pictures ---

// --- recognition, conversion, About, Help, Exit ---

}  // namespace ui::form1_texts
