// What the main window says when a picture cannot be opened, pasted or saved.
#include <gtest/gtest.h>

#include <string>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "ui/main_window/MainWindow.h"

namespace main_window_test {
namespace {

using Kind = ui::PictureProblem::Kind;

// Every load, paste and save fails with the one problem set.
class RefusingPictureFiles : public fake::FakePictureFiles {
 public:
  ui::PictureLoad Load(const std::string&) override { return {nullptr, problem}; }
  ui::PictureLoad FromClipboard() override { return {nullptr, problem}; }
  ui::PictureProblem SaveBmp(const ui::Picture&, const std::string&) override { return problem; }
  // Read at the moment of each call, so MessageOf can change it between commands while the window
  // keeps the same toolkit.
  ui::PictureProblem problem;
};

// Runs the window over the fake kit's parts with the picture files exchanged for refusing ones, so
// a command reaches its failure branch without a real file, clipboard or disk. Members are built
// in declaration order: the toolkit from the parts above it, then the form from view, toolkit and
// settings. Moving one below its user would hand over an object not yet constructed.
class PictureProblemMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.OnLoad();
    // Taken after the load, which is what puts the first picture in the box.
    shown = view.picBmp.picture;
    kit.messages.shown.clear();
  }

  // The first message the command showed, after checking it is a critical notice
  // that left the picture as it was (Paste then fits the window, and says so).
  std::string MessageOf(void (ui::MainWindow::*command)(), ui::PictureProblem problem) {
    refusing.problem = problem;
    kit.messages.shown.clear();
    kit.fileDialogs.answers.push_back("/pictures/chart.bmp");
    (form.*command)();
    EXPECT_EQ(view.picBmp.picture, shown);
    const size_t expected = command == &ui::MainWindow::OnPaste ? 2u : 1u;
    // A wrong count comes back as text, for example "(0 messages)", so the caller's comparison
    // fails with the number in view and an empty list is not indexed.
    if (kit.messages.shown.size() != expected)
      return "(" + std::to_string(kit.messages.shown.size()) + " messages)";
    EXPECT_TRUE(kit.messages.shown[0].critical);
    EXPECT_EQ(kit.messages.shown[0].title, "提示信息");
    return kit.messages.shown[0].text;
  }

  fake::FakeMainWindow view;
  fake::FakeToolkit kit;
  RefusingPictureFiles refusing;
  ui::Toolkit toolkit{kit.screen, kit.messages, kit.fileDialogs,  refusing,      kit.opener,
                      kit.events, kit.program,  kit.paramDialogs, kit.aboutBoxes};
  digitiser::ConversionSettings settings;
  ui::MainWindow form{view, toolkit, settings};
  ui::PicturePtr shown;
};

// A kind alone leaves the two sizes at their defaults; the too-large kinds give width, then
// height.
struct Case {
  ui::PictureProblem problem;
  const char* message;
};

TEST_F(PictureProblemMessagesTest, OpenSaysWhyTheFileGaveNoPicture) {
  const Case cases[] = {
      {{Kind::Missing}, "无法打开图片文件：/pictures/chart.bmp\n文件不存在"},
      {{Kind::NoReadPermission}, "无法打开图片文件：/pictures/chart.bmp\n没有读取该文件的权限"},
      {{Kind::Incomplete},
       "无法打开图片文件：/pictures/chart.bmp\n图片文件不完整或已损坏，无法打开"},
      {{Kind::Damaged}, "无法打开图片文件：/pictures/chart.bmp\n图片文件已损坏，无法读取"},
      {{Kind::TooLarge, 20000, 20000},
       "无法打开图片文件：/pictures/chart.bmp\n图片太大（20000×20000 像素），无法打开"},
  };
  // One window serves the whole loop; MessageOf sets the problem and empties the message list anew
  // for each case.
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf(&ui::MainWindow::OnOpen, c.problem), c.message);
  }
}

TEST_F(PictureProblemMessagesTest, PasteSaysWhatIsWrongWithTheClipboardPicture) {
  // Paste has no path to name, so the first line is fixed. The unequal sides 20000 and 15000 would
  // show up a swapped width and height.
  const Case cases[] = {
      {{Kind::NoClipboardPicture}, "无法粘贴图片。\n剪贴板中没有图片"},
      {{Kind::ClipboardTooLarge, 20000, 15000},
       "无法粘贴图片。\n剪贴板中的图片太大（20000×15000 像素），无法粘贴"},
      {{Kind::ClipboardDamaged}, "无法粘贴图片。\n剪贴板中的图片已损坏，无法读取"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf(&ui::MainWindow::OnPaste, c.problem), c.message);
  }
}

TEST_F(PictureProblemMessagesTest, SaveNamesAFullDiskAndAMissingPermission) {
  const Case cases[] = {
      {{Kind::DiskFull}, "无法保存图片文件：/pictures/chart.bmp\n磁盘空间不足，无法保存该图片"},
      {{Kind::NoWritePermission},
       "无法保存图片文件：/pictures/chart.bmp\n没有写入该文件或文件夹的权限"},
      {{Kind::WriteFailed},
       "无法保存图片文件：/pictures/chart.bmp\n写入该文件时出错，无法保存该图片"},
      {{Kind::CannotWrite},
       "无法保存图片文件：/pictures/chart.bmp\n无法写入该文件（文件夹不存在或没有写入权限）"},
      {{Kind::NotAFile}, "无法保存图片文件：/pictures/chart.bmp\n这不是一个文件"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf(&ui::MainWindow::OnSave, c.problem), c.message);
  }
}

}  // namespace
}  // namespace main_window_test
