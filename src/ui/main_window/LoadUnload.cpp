/*
 * Sizes the window around the picture box and centres it at the start, and at the end closes both
 * dialogs and raises the flag that stops running loops.
 */
#include "ui/main_window/Layout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"

namespace ui {

void MainWindow::OnLoad() {
  MainCaption = common_texts::kProgramTitle;

  WindowView& window = view_.Window();
  PictureBoxView& picBmp = view_.PicBmp();
  window.SetWidth(main_window_layout::WindowWidthAround(picBmp, view_.ShpColor()));
  window.SetHeight(main_window_layout::WindowHeightAround(picBmp));

  // Centred on what the window made of the size, the half passed on unrounded.
  const float left = (toolkit_.screen.Width() - window.Width()) / 2.0f;
  // With a screen 15000 wide and a window of 8000, left is 3500.
  window.SetLeft(left);
  const float top = (toolkit_.screen.Height() - window.Height()) / 2.0f;
  window.SetTop(top);

  HideHandles();
  ColorChosen = false;
  RegionReady = false;
}

void MainWindow::OnUnload() {
  parameterDialog_.Close();
  aboutBox_.Close();
  // WaitForParameters sees this and returns false, so a conversion still waiting gives up.
  ending_ = true;
}

void MainWindow::HideHandles() {
  view_.PicLeft().SetVisible(false);
  view_.PicRight().SetVisible(false);
  view_.PicUp().SetVisible(false);
  view_.PicDown().SetVisible(false);
}

}  // namespace ui
