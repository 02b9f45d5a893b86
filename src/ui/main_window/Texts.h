#pragma once

// The main window's texts, in one place.

namespace ui::main_window_texts {

inline constexpr char kMainCaption[] = "Vomlix V0.92";
inline constexpr char kNoticeTitle[] = "提示信息";

// --- colour choice, region, window fitting, pictures ---
inline constexpr char kDefaultRegionLength[] = "默认区域长：";
inline constexpr char kCurveRegionLength[] = "曲线区域长：";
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
inline constexpr char kChooseColourFirst[] = "请先选择颜色";
inline constexpr char kRecognitionTotal[] = "总识别列：";
inline constexpr char kRecognitionCurrent[] = " 当前识别：";
inline constexpr char kNoCurveFound[] = "图中没有找到所选颜色的曲线";
inline constexpr char kRecogniseFirst[] = "请先进行识别！";
inline constexpr char kConversionRunning[] = "正在转换，请等待当前转换完成";
inline constexpr char kConversionTotal[] = "总转换列：";
inline constexpr char kConversionCurrent[] = " 当前转换：";
inline constexpr char kEmptyRegion[] = "区域的长或宽为0，无法转换";
inline constexpr char kZeroInterval[] = "采样间隔不能为零";  // as the dialog says it
inline constexpr char kRegionOutOfRange[] = "区域超出范围，无法转换";
inline constexpr char kValuesOutOfRange[] = "参数过大，换算结果超出数值范围，无法转换";
inline constexpr char kCannotWriteDataFile[] = "无法写入数据文件：";
inline constexpr char kConversionDone[] = "转换完成！";
inline constexpr char kConversionStateTitle[] = "转换状态";
inline constexpr char kNoFileHandler[] = "无法启动打开此文件的程序：";
inline constexpr char kHelpFileName[] = "help.txt";
inline constexpr char kHelpMissing[] = "找不到帮助文件 help.txt：";

}  // namespace ui::main_window_texts
