#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "ui/main_window/MainWindow.h"

namespace main_window_test {

// The main window's logic over the fake toolkit, not yet loaded.
class MainWindowHarness : public ::testing::Test {
 protected:
  fake::FakeMainWindow view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  ui::MainWindow form{view, kit.toolkit, settings};
};

// The same, after the Load: the title card shown, 479 by 325 pixels.
class LoadedMainWindow : public MainWindowHarness {
 protected:
  void SetUp() override { form.OnLoad(); }
};

// A window that will not become narrower or lower than its minimum, so that what
// it made of a size differs from what was asked.
class WindowWithMinimum : public fake::FakeWindow {
 public:
  void SetWidth(float twips) override { width = std::max(twips, minimumWidth); }
  void SetHeight(float twips) override { height = std::max(twips, minimumHeight); }
  float minimumWidth = 9000;
  float minimumHeight = 6000;
};

class MainWindowWithMinimum : public fake::FakeMainWindow {
 public:
  ui::WindowView& Window() override { return minimumWindow; }
  WindowWithMinimum minimumWindow;
};

inline void Place(fake::FakePictureControl& control, float left, float top, float width,
                  float height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
}

}  // namespace main_window_test
