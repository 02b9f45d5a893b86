// Why a picture could not be opened, pasted or saved, in the words the message box adds.
#include <gtest/gtest.h>

#include "ui/main_window/Texts.h"

namespace {

using Kind = ui::PictureProblem::Kind;
using ui::main_window_texts::PictureProblemText;

TEST(PictureProblemText, SaysWhyForEveryKindAndTheSizeOnlyForATooLargePicture) {
  const struct {
    Kind kind;
    const char* expected;
  } cases[] = {
      {Kind::Missing, "文件不存在"},
      {Kind::NotAFile, "这不是一个文件"},
      {Kind::Unreadable, "无法读取该文件"},
      {Kind::NotAPicture, "该文件不是可以打开的图片（BMP、JPEG 或 GIF）"},
      {Kind::Damaged, "图片文件已损坏，无法读取"},
      {Kind::TooLarge, "图片太大（20000×15000 像素），无法打开"},
      {Kind::OutOfMemory, "内存不足，无法显示该图片"},
      {Kind::NoClipboardPicture, "剪贴板中没有图片"},
      {Kind::CannotWrite, "无法写入该文件（文件夹不存在或没有写入权限）"},
      {Kind::CannotSave, "无法保存该图片"},
      {Kind::None, "无法保存该图片"},  // never shown; a caller that forgot to check says the least
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureProblemText({c.kind, 20000, 15000}), c.expected) << static_cast<int>(c.kind);
  }
}

TEST(PictureProblemText, GivesATooLargePictureItsOwnSize) {
  EXPECT_EQ(PictureProblemText({Kind::TooLarge, 1, 2147483647}),
            "图片太大（1×2147483647 像素），无法打开");
}

}  // namespace
