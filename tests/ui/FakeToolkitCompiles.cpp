/*
 * Builds the main window logic on the fakes alone and checks that this does not load its parameter
 * dialog.
 */
#include <gtest/gtest.h>

#include "fake/FakeToolkit.h"
#include "ui/main_window/MainWindow.h"

TEST(FakeToolkit, BuildsAMainWindowLogic) {
  fake::FakeMainWindow view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  ui::MainWindow form(view, kit.toolkit, settings);
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
}
