/*
 * Compile-time string constants for a window's caption, its notices and its file dialogs; nothing
 * here runs or keeps state. The texts that end in a full-width colon are openings to be completed
 * by a value, while those that end in a full stop are complete messages.
 */
#pragma once

// The main window's texts, in one place.

namespace ui::form1_texts {

inline constexpr char kMainCaption[] = "Vomlix V0.92";
inline constexpr char kNoticeTitle[] = "提示信息";

// --- colour choice, region, window fitting, pictures ---
inline constexpr char kDefaultRegionLength[] = "默认区域长：";
inline constexpr char kCurveRegionLength[] = "曲线区域长：";
// The leading space parts this label from the number before it, as in "默认区域长：120 宽：80".
inline constexpr char kRegionHeightLabel[] = " 宽：";
inline constexpr char kPictureSizeLength[] = "长：";
inline constexpr char kPictureSizeHeight[] = " 宽：";
inline constexpr char kPictureSizeTitle[] = "图像大小";
inline constexpr char kOpenDialogTitle[] = "打开曲线图片";
inline constexpr char kSaveDialogTitle[] = "保存曲线图片";
inline constexpr char kBitmapFilter[] = "Bitmap(*.bmp)";
inline constexpr char kJpegFilter[] = "JPEG(*.jpg)";
inline constexpr char kGifFilter[] = "GIF(*.gif)";
inline constexpr char kCannotOpenPicture[] = "无法打开图片文件：";
inline constexpr char kCannotPastePicture[] = "无法粘贴图片。";
inline constexpr char kCannotSavePicture[] = "无法保存图片文件：";
inline constexpr char kNoPictureToSave[] = "没有可以保存的图片。";

// --- recognition, conversion, About, Help, Exit ---

}  // namespace ui::form1_texts
