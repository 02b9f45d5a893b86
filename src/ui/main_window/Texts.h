/*
 * Holds the main window's wording as constants, and turns the problem kinds reported by file and
 * picture operations into sentences for the user. The labels are fragments that callers join
 * directly with numbers, so their colons and leading spaces are part of the layout. Both functions
 * switch over an enumeration and fall through to a common ending for kinds without a text of their
 * own.
 */
#pragma once

// The main window's texts, in one place.

#include <string>

#include "digitiser/DataFileWriter.h"
#include "ui/CommonTexts.h"
#include "ui/toolkit/Services.h"

namespace ui::main_window_texts {

// --- menus ---
inline constexpr char kFileMenu[] = "文件";
inline constexpr char kOpenItem[] = "打开";
inline constexpr char kPasteItem[] = "粘贴";
inline constexpr char kSaveItem[] = "保存";
inline constexpr char kExitItem[] = "退出";
inline constexpr char kOperationMenu[] = "操作";
inline constexpr char kRecogniseItem[] = "识别";
inline constexpr char kConvertItem[] = "转换";
inline constexpr char kHelpMenu[] = "帮助";
inline constexpr char kAboutItem[] = "关于";
inline constexpr char kHelpItem[] = "帮助";

// --- colour choice, region, window fitting, pictures ---
inline constexpr char kDefaultRegionLength[] = "默认区域长：";
// In the size captions 长 stands before the horizontal size and 宽 before the vertical one;
// UpdateRegionHandles passes this label to ShowRectangleSize.
inline constexpr char kCurveRegionLength[] = "曲线区域长：";
// The leading space separates it from the width, which ShowRectangleSize puts directly in front:
// 300 by 200 reads "曲线区域长：300 宽：200".
inline constexpr char kRegionHeightLabel[] = " 宽：";
inline constexpr char kPictureSizeLength[] = "长：";
inline constexpr char kPictureSizeHeight[] = " 宽：";
inline constexpr char kPictureSizeTitle[] = "图像大小";
inline constexpr char kOpenDialogTitle[] = "打开曲线图片";
inline constexpr char kSaveDialogTitle[] = "保存曲线图片";
// The pattern in parentheses is part of the filter, in the form Qt's file dialogs use, and must
// survive a translation.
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
// Starts with a space because ScanProgress joins it straight onto the total.
inline constexpr char kRecognitionCurrent[] = " 当前识别：";
inline constexpr char kNoCurveFound[] = "图中没有找到所选颜色的曲线";
inline constexpr char kRecognitionRunning[] = "正在识别，请等待当前识别完成";
inline constexpr char kRecogniseFirst[] = "请先进行识别！";
inline constexpr char kConversionRunning[] = "正在转换，请等待当前转换完成";
inline constexpr char kConversionTotal[] = "总转换列：";
inline constexpr char kConversionCurrent[] = " 当前转换：";
inline constexpr char kEmptyRegion[] = "区域的长或宽为0，无法转换";
inline constexpr char kRegionOutOfRange[] = "区域超出范围，无法转换";
inline constexpr char kValuesOutOfRange[] = "参数过大，换算结果超出数值范围，无法转换";
inline constexpr char kCannotWriteDataFile[] = "无法写入数据文件：";
inline constexpr char kConversionDone[] = "转换完成！";
inline constexpr char kConversionStateTitle[] = "转换状态";
inline constexpr char kNoFileHandler[] = "无法启动打开此文件的程序：";
inline constexpr char kHelpFileName[] = "help.txt";
// Spells the file name out again, so a change to kHelpFileName has to be made here too.
inline constexpr char kHelpMissing[] = "找不到帮助文件 help.txt：";

// Why the data file could not be written; empty when the reason has no name.
inline std::string DataFileProblemText(digitiser::FileProblem problem) {
  // There is no default case, so a compiler that checks enumeration switches can point out a newly
  // added reason.
  switch (problem) {
    case digitiser::FileProblem::DiskFull:
      return "磁盘空间不足";
    case digitiser::FileProblem::NoPermission:
      return "没有写入权限";
    case digitiser::FileProblem::NoFolder:
      return "文件夹不存在";
    case digitiser::FileProblem::Other:
    case digitiser::FileProblem::None:
      break;
  }
  return "";
}

// Why a picture could not be opened, pasted or saved.
inline std::string PictureProblemText(const PictureProblem& problem) {
  switch (problem.kind) {
    case PictureProblem::Kind::Missing:
      return "文件不存在";
    // Picture loading gives this for a path that opens but is not a regular file, such as a folder
    // or a FIFO.
    case PictureProblem::Kind::NotAFile:
      return "这不是一个文件";
    case PictureProblem::Kind::Unreadable:
      return "无法读取该文件";
    case PictureProblem::Kind::NoReadPermission:
      return "没有读取该文件的权限";
    case PictureProblem::Kind::NotAPicture:
      return "该文件不是可以打开的图片（BMP、JPEG 或 GIF）";
    case PictureProblem::Kind::Damaged:
      return "图片文件已损坏，无法读取";
    // Set before decoding when the data ends too soon, or after it when the JPEG decoder
    // complained; Damaged comes from the reader's own failure.
    case PictureProblem::Kind::Incomplete:
      return "图片文件不完整或已损坏，无法打开";
    // Width and height are filled in for an oversized picture; the other refusals made while
    // decoding carry 0 for both. A 30000 by 20000 picture reads "图片太大（30000×20000 像素），无法打开".
    case PictureProblem::Kind::TooLarge:
      return "图片太大（" + std::to_string(problem.width) + "×" + std::to_string(problem.height) +
             " 像素），无法打开";
    case PictureProblem::Kind::OutOfMemory:
      return "内存不足，无法显示该图片";
    case PictureProblem::Kind::NoClipboardPicture:
      return "剪贴板中没有图片";
    case PictureProblem::Kind::ClipboardNoAnswer:
      return "剪贴板没有响应，请稍后再试";
    // The sizes are still there because the loader changes just the kind when it turns TooLarge
    // into its clipboard counterpart.
    case PictureProblem::Kind::ClipboardTooLarge:
      return "剪贴板中的图片太大（" + std::to_string(problem.width) + "×" +
             std::to_string(problem.height) + " 像素），无法粘贴";
    case PictureProblem::Kind::ClipboardDamaged:
      return "剪贴板中的图片已损坏，无法读取";
    case PictureProblem::Kind::CannotWrite:
      return "无法写入该文件（文件夹不存在或没有写入权限）";
    case PictureProblem::Kind::NoWritePermission:
      return "没有写入该文件或文件夹的权限";
    case PictureProblem::Kind::DiskFull:
      return "磁盘空间不足，无法保存该图片";
    case PictureProblem::Kind::WriteFailed:
      return "写入该文件时出错，无法保存该图片";
    // None ends in the saving text as well, so call this after a real problem, not to test for
    // one.
    case PictureProblem::Kind::CannotSave:
    case PictureProblem::Kind::None:
      break;
  }
  return "无法保存该图片";
}

}  // namespace ui::main_window_texts
