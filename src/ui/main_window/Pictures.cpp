/*
 * Brings pictures in from a file or the clipboard, fits the window to them, and saves the current
 * one as a bitmap. Opening and pasting both end in FitWindowToPicture, which cuts the picture box
 * to the screen first and then derives the window, the swatch and the centring from the box. Load,
 * paste and save failures all go through ReportPictureProblem.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "digitiser/NumberText.h"
#include "ui/main_window/Layout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"
#include "ui/main_window/WholePixels.h"

namespace ui {

using namespace main_window_layout;

void MainWindow::FitWindowToPicture() {
  // The colour has to be chosen again: with this false, moving the mouse over the picture updates
  // the swatch once more.
  ColorChosen = false;
  view_.ShpRec().SetVisible(false);

  PictureBoxView& picBmp = view_.PicBmp();
  SwatchView& shpColor = view_.ShpColor();
  WindowView& window = view_.Window();
  const ScreenView& screen = toolkit_.screen;

  if (WindowWidthAround(picBmp, shpColor) > screen.Width()) {
    // The width that makes the window exactly as wide as the screen: for a screen of 15000, a box
    // at 100 and a swatch of 500, it is 15000 - 100 - 500 - 300 = 14100.
    const float width = screen.Width() - picBmp.Left() - shpColor.Width() - kRightOfSwatch;
    picBmp.SetWidth(width);
  }
  const float neededHeight = picBmp.Top() + picBmp.Height() + kBelowBoxForScreen;
  if (neededHeight > screen.Height()) {
    // The box is cut against 1300 but the window adds only 900 below it, so a cut box gives a
    // window 400 twips shorter than the screen.
    const float height = screen.Height() - kBelowBoxForScreen - picBmp.Top();
    picBmp.SetHeight(height);
  }

  // Measured after any cut, so the message gives the size of the visible area, which can be less
  // than the whole picture.
  const std::int32_t columns = WholePixels(picBmp.InnerWidth());
  const std::int32_t rows = WholePixels(picBmp.InnerHeight());

  // Everything from here on reads the box's size back, so the box must have its final size by now.
  window.SetWidth(WindowWidthAround(picBmp, shpColor));
  const float swatchLeft = picBmp.Width() + picBmp.Left() + kBoxToSwatch;
  shpColor.SetLeft(swatchLeft);
  shpColor.SetHeight(picBmp.Height());
  window.SetHeight(WindowHeightAround(picBmp));

  // The offset is taken off before halving, which puts the window 50 twips left of the centre and,
  // below, 250 above it.
  const float left = (screen.Width() - kCentringWidthOffset - window.Width()) / 2.0f;
  window.SetLeft(left);
  const float top = (screen.Height() - kCentringHeightOffset - window.Height()) / 2.0f;
  window.SetTop(top);

  toolkit_.messages.Inform(main_window_texts::kPictureSizeLength + digitiser::NumberText(columns) +
                               main_window_texts::kPictureSizeHeight + digitiser::NumberText(rows),
                           main_window_texts::kPictureSizeTitle);
}

void MainWindow::OnOpen() {
  HideHandles();
  const std::vector<std::string> filters = {main_window_texts::kBitmapFilter,
                                            main_window_texts::kJpegFilter,
                                            main_window_texts::kGifFilter};
  const std::string path = toolkit_.fileDialogs.ShowOpen(filters, toolkit_.program.Folder(),
                                                         main_window_texts::kOpenDialogTitle);
  // An empty path means that no file was chosen.
  if (path.empty()) return;

  const PictureLoad load = toolkit_.pictures.Load(path);
  // A file that is missing or holds no readable picture leaves everything as it was.
  if (!load.picture) {
    ReportPictureProblem(main_window_texts::kCannotOpenPicture + path, load.problem);
    return;
  }
  view_.PicBmp().SetPicture(load.picture);
  FitWindowToPicture();
}

void MainWindow::OnPaste() {
  HideHandles();
  const PictureLoad load = toolkit_.pictures.FromClipboard();
  // Without a bitmap the picture stays, and the window is fitted to it all the same.
  if (load.picture) {
    view_.PicBmp().SetPicture(load.picture);
  } else {
    ReportPictureProblem(main_window_texts::kCannotPastePicture, load.problem);
  }
  FitWindowToPicture();
}

// Joins what failed and why, with the reason on a line of its own.
void MainWindow::ReportPictureProblem(const std::string& failure, const PictureProblem& problem) {
  toolkit_.messages.Critical(failure + "\n" + main_window_texts::PictureProblemText(problem),
                             common_texts::kNoticeTitle);
}

void MainWindow::OnSave() {
  const std::vector<std::string> filters = {main_window_texts::kBitmapFilter};
  const std::string path = toolkit_.fileDialogs.ShowSave(filters, toolkit_.program.Folder(),
                                                         main_window_texts::kSaveDialogTitle);
  if (path.empty()) return;

  const PicturePtr picture = view_.PicBmp().GetPicture();
  // Tested before the picture is dereferenced for saving; an empty box has nothing to write.
  if (!picture) {
    toolkit_.messages.Critical(main_window_texts::kNoPictureToSave, common_texts::kNoticeTitle);
    return;
  }
  const PictureProblem problem = toolkit_.pictures.SaveBmp(*picture, path);
  // A successful save is silent; only a problem brings up a message.
  if (problem.kind != PictureProblem::Kind::None) {
    ReportPictureProblem(main_window_texts::kCannotSavePicture + path, problem);
  }
}

}  // namespace ui
