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
  ColorChosen = false;
  view_.ShpRec().SetVisible(false);

  PictureBoxView& picBmp = view_.PicBmp();
  SwatchView& shpColor = view_.ShpColor();
  WindowView& window = view_.Window();
  const ScreenView& screen = toolkit_.screen;

  if (WindowWidthAround(picBmp, shpColor) > screen.Width()) {
    const float width = screen.Width() - picBmp.Left() - shpColor.Width() - kRightOfSwatch;
    picBmp.SetWidth(width);
  }
  const float neededHeight = picBmp.Top() + picBmp.Height() + kBelowBoxForScreen;
  if (neededHeight > screen.Height()) {
    const float height = screen.Height() - kBelowBoxForScreen - picBmp.Top();
    picBmp.SetHeight(height);
  }

  const std::int32_t columns = WholePixels(picBmp.InnerWidth());
  const std::int32_t rows = WholePixels(picBmp.InnerHeight());

  window.SetWidth(WindowWidthAround(picBmp, shpColor));
  const float swatchLeft = picBmp.Width() + picBmp.Left() + kBoxToSwatch;
  shpColor.SetLeft(swatchLeft);
  shpColor.SetHeight(picBmp.Height());
  window.SetHeight(WindowHeightAround(picBmp));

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
  if (path.empty()) return;

  // A file that is missing or holds no readable picture leaves everything as it was.
  TakeNewPicture(toolkit_.pictures.Load(path), main_window_texts::kCannotOpenPicture + path);
}

void MainWindow::OnPaste() {
  HideHandles();
  // Without a bitmap on the clipboard the picture stays and nothing is fitted.
  TakeNewPicture(toolkit_.pictures.FromClipboard(), main_window_texts::kCannotPastePicture);
}

void MainWindow::TakeNewPicture(const PictureLoad& load, const std::string& failure) {
  if (!load.picture) {
    toolkit_.messages.Critical(failure + "\n" + main_window_texts::PictureProblemText(load.problem),
                               common_texts::kNoticeTitle);
    return;
  }
  view_.PicBmp().SetPicture(load.picture);
  FitWindowToPicture();
}

void MainWindow::OnSave() {
  const std::vector<std::string> filters = {main_window_texts::kBitmapFilter};
  const std::string path = toolkit_.fileDialogs.ShowSave(filters, toolkit_.program.Folder(),
                                                         main_window_texts::kSaveDialogTitle);
  if (path.empty()) return;

  const PicturePtr picture = view_.PicBmp().GetPicture();
  if (!picture) {
    toolkit_.messages.Critical(main_window_texts::kNoPictureToSave, common_texts::kNoticeTitle);
    return;
  }
  const PictureProblem problem = toolkit_.pictures.SaveBmp(*picture, path);
  if (problem.kind != PictureProblem::Kind::None) {
    toolkit_.messages.Critical(main_window_texts::kCannotSavePicture + path + "\n" +
                                   main_window_texts::PictureProblemText(problem),
                               common_texts::kNoticeTitle);
  }
}

}  // namespace ui
