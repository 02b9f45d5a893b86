#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "support/TempFolder.h"
#include "ui/main_window/MainWindow.h"

namespace main_window_test {

inline constexpr digitiser::ColourValue kCurve = 0x000000FF;  // red

inline void Place(fake::FakePictureControl& control, float left, float top, float width,
                  float height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
}

// A control (the rectangle or a handle) set to this place, shown or not.
inline void ExpectPlaced(const fake::FakePictureControl& control, float left, float top,
                         float width, float height) {
  EXPECT_EQ(control.left, left);
  EXPECT_EQ(control.top, top);
  EXPECT_EQ(control.width, width);
  EXPECT_EQ(control.height, height);
}

inline void ExpectShownAt(const fake::FakePictureControl& control, float left, float top,
                          float width, float height) {
  ExpectPlaced(control, left, top, width, height);
  EXPECT_TRUE(control.visible);
}

// The main window's logic over the fake toolkit, not yet loaded. The program's
// folder, where the data file goes, is a fresh temporary folder.
class MainWindowHarness : public ::testing::Test {
 protected:
  // A white picture of its own, to draw the curve in.
  fake::FakePicture& NewPicture(int width, int height) {
    auto picture = std::make_shared<fake::FakePicture>(width, height);
    fake::FakePicture& pixels = *picture;
    view.picBmp.SetPicture(std::move(picture));
    return pixels;
  }

  // The state a recognition or a double-click leaves: colour, region, rectangle.
  void ReadyRegion(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    form.CurveColor = kCurve;
    form.ColorChosen = true;
    form.RegionReady = true;
    form.RegionLeft = left;
    form.RegionTop = top;
    form.RegionWidth = width;
    form.RegionHeight = height;
    Place(view.shpRec, static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
          static_cast<float>(height));
    view.shpRec.visible = true;
  }

  void ExpectRegion(std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) const {
    EXPECT_EQ(form.RegionLeft, left);
    EXPECT_EQ(form.RegionTop, top);
    EXPECT_EQ(form.RegionWidth, width);
    EXPECT_EQ(form.RegionHeight, height);
  }

  void ShowHandles() {
    view.picLeft.visible = view.picRight.visible = view.picUp.visible = view.picDown.visible = true;
  }
  bool HandlesShown() const {
    return view.picLeft.visible && view.picRight.visible && view.picUp.visible &&
           view.picDown.visible;
  }
  bool AnyHandleShown() const {
    return view.picLeft.visible || view.picRight.visible || view.picUp.visible ||
           view.picDown.visible;
  }

  // The dialog as the conversion shows it; valid while it is loaded.
  fake::FakeParamDialog& Dialog() { return *kit.paramDialogs.last; }

  // Answers the conversion's wait: `answer` runs at each wait. A wait that is
  // never answered closes the dialog, so a fault cannot hang the test.
  void WhileWaiting(std::function<void(int wait)> answer) {
    kit.events.onWait = [this, answer = std::move(answer), waits = 0]() mutable {
      if (++waits > 20) {
        ADD_FAILURE() << "the conversion kept waiting";
        form.ParamDialog().Close();
        return;
      }
      answer(waits);
    };
  }

  // The dialog confirmed with what `edit` typed.
  void ConfirmWith(std::function<void(fake::FakeParamDialog&)> edit) {
    WhileWaiting([this, edit = std::move(edit)](int) {
      edit(Dialog());
      Dialog().events.OnOk();
    });
  }

  std::string DataFilePath() const { return folder.File("vmlx.txt"); }
  std::string DataFileText() const { return test_support::FileContent(DataFilePath()); }

  int CriticalMessages() const {
    return static_cast<int>(std::count_if(kit.messages.shown.begin(), kit.messages.shown.end(),
                                          [](const fake::Message& m) { return m.critical; }));
  }

  test_support::TempFolder folder;
  fake::FakeMainWindow view;
  fake::FakeToolkit kit{folder.Path()};
  digitiser::ConversionSettings settings;
  ui::MainWindow form{view, kit.toolkit, settings};
};

// The same, after the Load: the title card shown, 479 by 325 pixels.
class LoadedMainWindow : public MainWindowHarness {
 protected:
  void SetUp() override { form.OnLoad(); }
};

// The two ways the program ends under a running command.
struct Ending {
  const char* name;
  void (ui::MainWindow::*handler)();
};
inline const Ending kEndings[] = {{"Exit", &ui::MainWindow::OnExit},
                                  {"Close", &ui::MainWindow::OnUnload}};
inline std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  return info.param.name;
}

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

}  // namespace main_window_test
