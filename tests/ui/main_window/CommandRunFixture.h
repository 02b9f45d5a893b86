#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "ui/main_window/MainWindow.h"

namespace command_run_test {

// A folder of its own for every test, gone afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vomlix-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline constexpr digitiser::ColourValue kCurve = 0x000000FF;  // red

// The main window, loaded, with its program folder in a fresh temporary folder.
class CommandRun : public ::testing::Test {
 protected:
  void SetUp() override { MakeForm(folder.Path()); }

  // The data file's path is fixed when the window is made.
  void MakeForm(const std::string& programFolder) {
    kit.program.folder = programFolder;
    form = std::make_unique<ui::MainWindow>(view, kit.toolkit, settings);
    form->OnLoad();
  }

  // A white picture of its own, to draw the curve in.
  fake::FakePicture& NewPicture(int width, int height) {
    auto picture = std::make_shared<fake::FakePicture>(width, height);
    fake::FakePicture& pixels = *picture;
    view.picBmp.SetPicture(std::move(picture));
    return pixels;
  }

  // The state a recognition or a double-click leaves: colour, region, rectangle.
  void ReadyRegion(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    form->CurveColor = kCurve;
    form->ColorChosen = true;
    form->RegionReady = true;
    form->RegionLeft = left;
    form->RegionTop = top;
    form->RegionWidth = width;
    form->RegionHeight = height;
    view.shpRec.left = static_cast<float>(left);
    view.shpRec.top = static_cast<float>(top);
    view.shpRec.width = static_cast<float>(width);
    view.shpRec.height = static_cast<float>(height);
    view.shpRec.visible = true;
  }

  // The dialog as the conversion shows it; valid while it is loaded.
  fake::FakeParamDialog& Dialog() { return *kit.paramDialogs.last; }

  // Answers the conversion's wait: `answer` runs at each wait. A wait that is
  // never answered closes the dialog, so a fault cannot hang the test.
  void WhileWaiting(std::function<void(int wait)> answer) {
    kit.events.onWait = [this, answer = std::move(answer), waits = 0]() mutable {
      if (++waits > 20) {
        ADD_FAILURE() << "the conversion kept waiting";
        form->ParamDialog().Close();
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

  std::string DataFilePath() const { return folder.Path() + "/vmlx.txt"; }

  std::string DataFileText() const {
    std::ifstream in(DataFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  int CriticalMessages() const {
    int count = 0;
    for (const auto& message : kit.messages.shown) count += message.critical ? 1 : 0;
    return count;
  }

  TemporaryFolder folder;
  fake::FakeMainWindow view;
  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  std::unique_ptr<ui::MainWindow> form;
};

}  // namespace command_run_test
