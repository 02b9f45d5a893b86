#pragma once

// The program's artwork, compiled in (drawn by tools/make_artwork).
namespace ui::qt {

inline constexpr char kTitleCardResource[] = ":/resources/titlecard.bmp";
inline constexpr char kIcon16Resource[] = ":/resources/icon16.png";
inline constexpr char kIcon32Resource[] = ":/resources/icon32.png";

}  // namespace ui::qt
