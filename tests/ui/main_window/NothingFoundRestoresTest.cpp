#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

std::string Describe(const char* name, const fake::FakePictureControl& control) {
  std::ostringstream text;
  text << name << ' ' << control.left << ',' << control.top << ' ' << control.width << 'x'
       << control.height << (control.visible ? " shown" : " hidden") << '\n';
  return text.str();
}

// A recognition that finds nothing, after the display was set up in one of the
// ways a user gets there, and with a handler that may run inside its scan.
class NothingFound : public LoadedMainWindow {
 protected:
  // What the user sees of the region: the caption, the rectangle and each handle.
  std::string Display() const {
    return view.window.caption + '\n' + Describe("shpRec", view.shpRec) +
           Describe("picLeft", view.picLeft) + Describe("picRight", view.picRight) +
           Describe("picUp", view.picUp) + Describe("picDown", view.picDown);
  }

  std::string Region() const {
    std::ostringstream text;
    text << form.RegionLeft << ',' << form.RegionTop << ' ' << form.RegionWidth << 'x'
         << form.RegionHeight << (form.RegionReady ? " ready" : "");
    return text.str();
  }

  // A curve in a white picture, its colour chosen from it by a double-click.
  void ChooseTheCurve() {
    fake::FakePicture& picture = NewPicture(40, 30);
    for (int x = 5; x <= 20; ++x) picture.Set(x, 12 + x % 3, kCurve);
    form.OnPictureMouseMove(0, 0, 5, 12 + 5 % 3);
    form.OnPictureDoubleClick();
  }
};

TEST_F(NothingFound, PutsBackTheCaptionRectangleHandlesAndRegionAsTheyStoodBefore) {
  const struct {
    const char* what;
    std::function<void(ui::MainWindow&)> inside;
  } handlers[] = {
      {"nothing inside the scan", [](ui::MainWindow&) {}},
      {"a right-click inside the scan",
       [](ui::MainWindow& form) { form.OnPictureMouseDown(2, 0, 3, 3); }},
      {"a double-click inside the scan", [](ui::MainWindow& form) { form.OnPictureDoubleClick(); }},
  };
  const std::function<void()> arrangements[] = {
      // The default region: its caption, the rectangle alone.
      [this] { ChooseTheCurve(); },
      // Handles left around a recognised region while a double-click moved the rectangle on.
      [this] {
        ChooseTheCurve();
        form.OnRecognise();
        form.OnPictureDoubleClick();
      },
      // A recognised region, then dragged: the caption follows the drag.
      [this] {
        ChooseTheCurve();
        form.OnRecognise();
        form.OnHandleDrag(ui::RegionEdge::Right, 1, 0, 2, 0);
      },
  };
  int arrangement = 0;
  for (const auto& arrange : arrangements) {
    ++arrangement;
    for (const auto& handler : handlers) {
      SCOPED_TRACE(std::to_string(arrangement) + ", " + handler.what);
      form.OnLoad();
      kit.messages.shown.clear();
      arrange();
      // The curve is gone from the picture the recognition reads.
      NewPicture(40, 30);
      const std::string display = Display();
      const std::string region = Region();
      int passes = 0;
      kit.events.onPass = [&] {
        if (++passes == 5) handler.inside(form);
      };
      std::string displayAtTheMessage;
      kit.messages.whileShown = [&] { displayAtTheMessage = Display(); };
      form.OnRecognise();
      kit.events.onPass = nullptr;
      kit.messages.whileShown = nullptr;

      ASSERT_EQ(kit.messages.shown.size(), 1u);
      EXPECT_TRUE(kit.messages.shown[0].critical);
      EXPECT_EQ(kit.messages.shown[0].text, "图中没有找到所选颜色的曲线");
      EXPECT_EQ(kit.messages.shown[0].title, "提示信息");
      EXPECT_EQ(displayAtTheMessage, display);
      EXPECT_EQ(Display(), display);
      EXPECT_EQ(Region(), region);
    }
  }
}

}  // namespace
}  // namespace main_window_test
