/*
 * Checks the About, Help and Exit commands and the closing of the main window, through the calls
 * the fakes record. About keeps one box until it is closed, and Help looks for its file before
 * handing the path to the opener. Exit and OnUnload differ: the first ends the program and leaves
 * open dialogs as they are, the second closes them and does not call the program's exit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

class MenuCommands : public LoadedMainWindow {};

TEST_F(MenuCommands, TwoAboutCommandsGiveOneBoxLeftWhereTheUserMovedIt) {
  form.OnAbout();
  ASSERT_TRUE(form.AboutDialog().IsLoaded());
  // The reference stays good for the whole test because the second About shows the same box again.
  fake::FakeAboutBox& box = *kit.aboutBoxes.last;
  EXPECT_FLOAT_EQ(box.left, (12000.0f - 4485.0f) / 2.0f);
  EXPECT_TRUE(box.onTop);
  box.left = 50;
  box.top = 60;
  form.OnAbout();
  EXPECT_EQ(kit.aboutBoxes.created, 1);
  EXPECT_EQ(box.showings, 2);
  EXPECT_EQ(box.left, 50);
  EXPECT_EQ(box.top, 60);
}

// OK unloads the box, so the moved position goes with it and the next About creates a box centred
// at 3757.5, 3525.
TEST_F(MenuCommands, AboutAfterOkCentresTheBoxAgain) {
  form.OnAbout();
  kit.aboutBoxes.last->left = 50;
  kit.aboutBoxes.last->events.OnOk();
  EXPECT_FALSE(form.AboutDialog().IsLoaded());
  form.OnAbout();
  EXPECT_EQ(kit.aboutBoxes.created, 2);
  EXPECT_FLOAT_EQ(kit.aboutBoxes.last->left, (12000.0f - 4485.0f) / 2.0f);
  EXPECT_FLOAT_EQ(kit.aboutBoxes.last->top, (9000.0f - 1950.0f) / 2.0f);
}

TEST_F(MenuCommands, HelpOpensTheHelpFileAsOneWholePath) {
  // The space in the folder name shows that the path reaches the opener in one piece.
  const std::string programFolder = folder.Path() + "/my tools";
  std::filesystem::create_directory(programFolder);
  std::ofstream(programFolder + "/help.txt") << "help\n";
  kit.program.folder = programFolder;
  form.OnHelp();
  EXPECT_TRUE(kit.messages.shown.empty());
  ASSERT_EQ(kit.opener.opened.size(), 1u);
  EXPECT_EQ(kit.opener.opened[0], programFolder + "/help.txt");
}

// The missing file is noticed before the opener is called, so the message can name the full path.
TEST_F(MenuCommands, HelpWithoutTheHelpFileSaysWhereItShouldBe) {
  const std::string programFolder = folder.Path() + "/my tools";
  std::filesystem::create_directory(programFolder);
  kit.program.folder = programFolder;
  form.OnHelp();
  EXPECT_TRUE(kit.opener.opened.empty());
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("找不到帮助文件 help.txt：" +
                                                             programFolder + "/help.txt")});
}

TEST_F(MenuCommands, HelpThatNoHandlerCanOpenIsReported) {
  std::ofstream(folder.Path() + "/help.txt") << "help\n";
  kit.opener.succeeds = false;
  form.OnHelp();
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("无法启动打开此文件的程序：" +
                                                             folder.Path() + "/help.txt")});
}

TEST_F(MenuCommands, ExitRunsNoWindowsCloseHandling) {
  // Without a ready region OnConvert would return at once, and the callback with the exit would
  // not run.
  ReadyRegion(0, 0, 10, 10);
  WhileWaiting([this](int) {
    // About comes first so that both dialogs are loaded at the moment of the exit and can be seen
    // to stay so.
    form.OnAbout();
    form.OnExit();
  });
  form.OnConvert();
  EXPECT_EQ(kit.program.exits, 1);
  EXPECT_TRUE(form.Ending());
  EXPECT_TRUE(form.ParamDialog().IsLoaded());
  EXPECT_TRUE(form.AboutDialog().IsLoaded());
  EXPECT_FALSE(settings.ParamsDone);
  EXPECT_TRUE(kit.messages.shown.empty());
}

TEST_F(MenuCommands, ClosingTheMainWindowClosesTheHiddenDialogAndTheAboutBox) {
  ReadyRegion(0, 0, 10, 10);
  ConfirmWith([](fake::FakeParamDialog&) {});
  form.OnConvert();
  form.OnAbout();
  ASSERT_TRUE(form.ParamDialog().IsLoaded());
  // The finished run left this flag set; clearing it means that only the closing of the dialog can
  // set it again.
  settings.ParamsDone = false;
  form.OnUnload();
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
  EXPECT_TRUE(settings.ParamsDone);  // the dialog's own Unload ran
  EXPECT_FALSE(form.AboutDialog().IsLoaded());
  EXPECT_EQ(kit.program.exits, 0);
}

}  // namespace
}  // namespace main_window_test
