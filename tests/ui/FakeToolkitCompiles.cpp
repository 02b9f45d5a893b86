/*
 * Builds a ui::Form1 on fakes alone and checks that its parameter dialog starts unloaded.
 */
#include <gtest/gtest.h>

#include "fake/FakeToolkit.h"
#include "ui/Form1.h"

TEST(FakeToolkit, BuildsAMainWindowLogic) {
  fake::FakeMainWindow view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings module1;
  ui::Form1 form(view, kit.toolkit, module1);
  EXPECT_FALSE(form.ParamDialog().IsLoaded());
}
