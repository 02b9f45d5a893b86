#pragma once

// The About box's texts, in one place.

#include "ui/ProgramVersion.h"

namespace ui::about_box_texts {

inline constexpr char kCaption[] = "关于本软件";
// Short enough to end before the OK button, and to fit the contact line's label.
inline constexpr char kCopyrightLine[] = "© 2026 " VOMLIX_PROGRAM_NAME " 开发者";
inline constexpr char kContactLine[] = "Contact: the project's issues";
// Asked for by name; an installed CJK font stands in where they are missing.
inline constexpr char kProductFont[] = "华文彩云";
inline constexpr char kLineFont[] = "华文细黑";

}  // namespace ui::about_box_texts
