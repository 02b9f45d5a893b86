#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <QTimer>
#include <chrono>

#include "ui/qt/QtPictureControl.h"
#include "ui/toolkit/MainWindowView.h"

namespace ui {
class MainWindow;
}

namespace ui::qt {

class QtPictureBox;
class QtSwatch;

// `MainWindow`'s window: a fixed single border, the menus, the picture box with its
// rectangle and handles, and the colour swatch. Geometry in twips, outer size.
class QtMainWindow : public QMainWindow, public MainWindowView, public WindowView {
 public:
  QtMainWindow();
  ~QtMainWindow() override;

  // The logic that the window's events go to; until then they go nowhere.
  void Attach(MainWindow& form);

  WindowView& Window() override { return *this; }
  PictureBoxView& PicBmp() override;
  PictureControl& ShpRec() override { return shpRec_; }
  PictureControl& PicUp() override { return picUp_; }
  PictureControl& PicDown() override { return picDown_; }
  PictureControl& PicLeft() override { return picLeft_; }
  PictureControl& PicRight() override { return picRight_; }
  SwatchView& ShpColor() override;

  // Kept at once; the title follows once the program is idle or a modal window
  // opens over this one, and during a long run once per title interval.
  void SetCaption(const std::string& caption) override;
  // The caption last set, which the title may not show yet.
  std::string Caption() const override { return caption_; }
  // One frame of the screen on a display; none offscreen, where a title costs nothing.
  void SetTitleInterval(std::chrono::milliseconds interval) { titleInterval_ = interval; }
  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;

  QtPictureBox& PictureBox() { return *picBmp_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildMenus();
  void WireMouse();
  QMargins FrameMargins() const;
  void ShowCaption();
  void ShowPendingCaption();
  // Sizes the client so that the frame has the outer size last asked for.
  void ApplyOuterSize();

  MainWindow* form_ = nullptr;
  std::string caption_;
  bool captionPending_ = false;
  std::chrono::milliseconds titleInterval_;
  // The latest the pending caption is shown.
  QTimer titleDue_;
  // The outer size in pixels last asked for (-1: not asked), kept because the
  // frame's margins are known only once the window is shown.
  QSize outerPixels_{-1, -1};
  QWidget* client_;
  QtPictureBox* picBmp_;
  QtSwatch* shpColor_;
  QtPictureControl shpRec_;
  QtPictureControl picUp_;
  QtPictureControl picDown_;
  QtPictureControl picLeft_;
  QtPictureControl picRight_;
};

}  // namespace ui::qt
