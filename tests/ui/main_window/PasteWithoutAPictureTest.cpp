#include <gtest/gtest.h>

#include "MainWindowHarness.h"

namespace main_window_test {
namespace {

class PasteWithoutAPicture : public LoadedMainWindow {
 protected:
  // A colour, a region with its rectangle and handles shown, as a recognition leaves them.
  void MarkRegion() {
    form.OnPictureMouseMove(0, 0, 5, 5);
    form.OnPictureDoubleClick();
    form.CurveColor = 0x00123456;
    for (fake::FakePictureControl* handle :
         {&view.picLeft, &view.picRight, &view.picUp, &view.picDown}) {
      handle->visible = true;
    }
  }
};

TEST_F(PasteWithoutAPicture, SaysWhyThenFitsTheWindowToThePictureItKeeps) {
  MarkRegion();
  // A screen narrower than the window: the fit cuts the box down to it.
  kit.screen.widthPixels = 400;
  const ui::PicturePtr picture = view.picBmp.picture;
  form.OnPaste();

  ASSERT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_TRUE(kit.messages.shown[0].critical);
  EXPECT_EQ(kit.messages.shown[0].title, "提示信息");
  EXPECT_EQ(kit.messages.shown[0].text, "无法粘贴图片。\n剪贴板中没有图片");
  // 6000 twips of screen less the box's left, the swatch and 300: 5445 twips, 361 pixels inside.
  EXPECT_FALSE(kit.messages.shown[1].critical);
  EXPECT_EQ(kit.messages.shown[1].title, "图像大小");
  EXPECT_EQ(kit.messages.shown[1].text, "长：361 宽：325");
  EXPECT_EQ(view.picBmp.picture, picture);
  EXPECT_FLOAT_EQ(view.window.width, 6000.0f);
  EXPECT_FLOAT_EQ(view.window.left, -50.0f);

  EXPECT_FALSE(form.ColorChosen);
  EXPECT_FALSE(view.shpRec.visible);
  EXPECT_FALSE(view.picLeft.visible || view.picRight.visible || view.picUp.visible ||
               view.picDown.visible);
  // The region and its colour stay for a conversion, as after any new picture.
  EXPECT_TRUE(form.RegionReady);
  EXPECT_EQ(form.RegionWidth, 479);
  EXPECT_EQ(form.CurveColor, 0x00123456u);
  EXPECT_EQ(view.window.caption, "默认区域长：479 宽：325");
}

}  // namespace
}  // namespace main_window_test
