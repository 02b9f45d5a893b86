/*
 * Builds the main window from stored pixel positions and forwards its menu and pointer events to
 * the attached Form1. The constructor makes the widgets, the picture, the menus and the mouse
 * wiring before it fixes the size, which needs the filled menu bar. The callbacks look up `form_`
 * when they run, so they can be wired before Attach. Size requests are kept in `outerPixels_` and
 * applied again on show and move events, because the frame may come after the request.
 */
#include "ui/qt/QtMainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Form1.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtSwatch.h"
#include "ui/qt/Twips.h"

namespace ui::qt {

namespace {

// The stored layout, drawn for 15 twips per pixel.
const QRect kPicBmpPixels(8, 8, 481, 327);
const QRect kShpColorPixels(496, 8, 9, 329);
// The rectangle and the handles are placed within the box's inner area, not the window: x 200 here
// is 8 + 1 + 200 = 209 in the client area.
const QRectF kShpRecPixels(200, 120, 137, 105);
const QRectF kPicUpPixels(200, 96, 137, 1);
const QRectF kPicDownPixels(200, 240, 137, 1);
const QRectF kPicLeftPixels(360, 120, 1, 105);
const QRectF kPicRightPixels(392, 120, 1, 105);

// The menu lambdas capture nothing, so a plain function pointer holds them; the strings are
// literals and need no owner.
struct MenuItem {
  const char* name;
  const char* caption;
  QKeyCombination shortcut;
  void (*click)(Form1&);
};

struct Menu {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;  // a null caption is a separator
};

std::vector<Menu> MainMenus() {
  return {
      {"mnuFile",
       "文件",
       {{"mnuOpen", "打开", Qt::CTRL | Qt::Key_O, [](Form1& form) { form.OnMnuOpenClick(); }},
        {"mmuPase", "粘贴", Qt::CTRL | Qt::Key_P, [](Form1& form) { form.OnMmuPaseClick(); }},
        {"mmuSave", "保存", Qt::CTRL | Qt::Key_S, [](Form1& form) { form.OnMmuSaveClick(); }},
        {"mnu_", nullptr, {}, nullptr},
        {"mnuExit", "退出", Qt::CTRL | Qt::Key_E, [](Form1& form) { form.OnMnuExitClick(); }}}},
      {"mnuOpea",
       "操作",
       {{"mnuScan", "识别", Qt::CTRL | Qt::Key_R, [](Form1& form) { form.OnMnuScanClick(); }},
        {"mnuChange", "转换", Qt::CTRL | Qt::Key_T, [](Form1& form) { form.OnMnuChangeClick(); }}}},
      {"mnuH",
       "帮助",
       {{"mnuAbout", "关于", Qt::CTRL | Qt::Key_A, [](Form1& form) { form.OnMnuAboutClick(); }},
        {"mnuHelp", "帮助", Qt::CTRL | Qt::Key_H, [](Form1& form) { form.OnMnuHelpClick(); }}}},
  };
}

}  // namespace

// The controls register with `*picBmp_` as they are built, so `picBmp_` must stay declared before
// them. The rectangle registers first and is therefore drawn beneath the bars.
QtMainWindow::QtMainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)),
      picBmp_(new QtPictureBox(client_)),
      shpColor_(new QtSwatch(client_)),
      shpRec_(*picBmp_, kShpRecPixels),
      picUp_(*picBmp_, kPicUpPixels, Qt::SizeVerCursor, QStringLiteral("picUp")),
      picDown_(*picBmp_, kPicDownPixels, Qt::SizeVerCursor, QStringLiteral("picDown")),
      picLeft_(*picBmp_, kPicLeftPixels, Qt::SizeHorCursor, QStringLiteral("picLeft")),
      picRight_(*picBmp_, kPicRightPixels, Qt::SizeHorCursor, QStringLiteral("picRight")) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Vomlix V0.92"));
  client_->setObjectName(QStringLiteral("Form1Client"));
  setCentralWidget(client_);
  picBmp_->setGeometry(kPicBmpPixels);
  shpColor_->setGeometry(kShpColorPixels);
  // Resizes the box to the title card plus its border. If the card cannot be loaded, FromImage
  // gives null and the stored 481 by 327 stays.
  picBmp_->SetPicture(QtPicture::FromImage(QImage(QString::fromLatin1(kTitleCardResource))));
  BuildMenus();
  WireMouse();
  // The stored client area, kept fixed: the user cannot resize the window.
  setFixedSize(TwipsToPixels(7680), TwipsToPixels(5190) + menuBar()->sizeHint().height());
  move(TwipsToPixels(4185), TwipsToPixels(4050));
}

// The controls are members, so they go before the base class deletes the child widgets; each can
// still take itself off `picBmp_`.
QtMainWindow::~QtMainWindow() = default;

// Keeps a plain pointer: `form` must outlive the window's events, the OnUnload at closing
// included.
void QtMainWindow::Attach(Form1& form) { form_ = &form; }

PictureBoxView& QtMainWindow::PicBmp() { return *picBmp_; }

SwatchView& QtMainWindow::ShpColor() { return *shpColor_; }

void QtMainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);  // part of the window, so the window's height includes it
  for (const Menu& menu : MainMenus()) {
    QMenu* qMenu = bar->addMenu(QString::fromUtf8(menu.caption));
    qMenu->setObjectName(QString::fromLatin1(menu.name));
    qMenu->menuAction()->setObjectName(QString::fromLatin1(menu.name));
    for (const MenuItem& item : menu.items) {
      QAction* action = item.caption == nullptr ? qMenu->addSeparator()
                                                : qMenu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      // A separator gets a name but no shortcut and no slot.
      if (item.click == nullptr) continue;
      action->setShortcut(QKeySequence(item.shortcut));
      // `click` is copied because the table from MainMenus is gone after the loop, while the
      // action lives on.
      connect(action, &QAction::triggered, this, [this, click = item.click](bool) {
        if (form_ != nullptr) click(*form_);
      });
    }
  }
}

void QtMainWindow::WireMouse() {
  QtPictureArea& area = picBmp_->Area();
  area.onMouseMove = [this](int button, int shift, float x, float y) {
    if (form_ != nullptr) form_->OnPicBmpMouseMove(button, shift, x, y);
  };
  area.onMouseDown = [this](int button, int shift, float x, float y) {
    if (form_ != nullptr) form_->OnPicBmpMouseDown(button, shift, x, y);
  };
  area.onDblClick = [this] {
    if (form_ != nullptr) form_->OnPicBmpDblClick();
  };
  // Plain functions rather than member pointers, as for the menus.
  using HandleMove = void (*)(Form1&, int, int, float, float);
  const std::pair<QtPictureControl*, HandleMove> handles[] = {
      {&picUp_, [](Form1& f, int b, int s, float x, float y) { f.OnPicUpMouseMove(b, s, x, y); }},
      {&picDown_,
       [](Form1& f, int b, int s, float x, float y) { f.OnPicDownMouseMove(b, s, x, y); }},
      {&picLeft_,
       [](Form1& f, int b, int s, float x, float y) { f.OnPicLeftMouseMove(b, s, x, y); }},
      {&picRight_,
       [](Form1& f, int b, int s, float x, float y) { f.OnPicRightMouseMove(b, s, x, y); }}};
  for (const auto& [handle, move] : handles) {
    // The function pointer is copied, since `handles` ends with this method.
    handle->SetMouseMoveHandler([this, move = move](int button, int shift, float x, float y) {
      if (form_ != nullptr) move(*form_, button, shift, x, y);
    });
  }
}

void QtMainWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

float QtMainWindow::Left() const { return static_cast<float>(PixelsToTwips(frameGeometry().x())); }
float QtMainWindow::Top() const { return static_cast<float>(PixelsToTwips(frameGeometry().y())); }
float QtMainWindow::Width() const {
  return static_cast<float>(PixelsToTwips(frameGeometry().width()));
}
float QtMainWindow::Height() const {
  return static_cast<float>(PixelsToTwips(frameGeometry().height()));
}

// A window's position is that of its frame.
void QtMainWindow::SetLeft(float twips) { move(TwipsToPixels(twips), pos().y()); }
void QtMainWindow::SetTop(float twips) { move(pos().x(), TwipsToPixels(twips)); }

void QtMainWindow::SetWidth(float twips) {
  outerPixels_.setWidth(TwipsToPixels(twips));
  ApplyOuterSize();
}

void QtMainWindow::SetHeight(float twips) {
  outerPixels_.setHeight(TwipsToPixels(twips));
  ApplyOuterSize();
}

// A side not asked for (-1) keeps its present client size. With margins of 1 left and right, an
// outer width of 514 gives a client width of 512; before the frame exists the margins are 0, so
// the client is 514 wide until the window is shown.
void QtMainWindow::ApplyOuterSize() {
  const QMargins frame = FrameMargins();
  QSize client = size();
  if (outerPixels_.width() >= 0) {
    client.setWidth(std::max(0, outerPixels_.width() - frame.left() - frame.right()));
  }
  if (outerPixels_.height() >= 0) {
    client.setHeight(std::max(0, outerPixels_.height() - frame.top() - frame.bottom()));
  }
  // Skipped when nothing would change, so that repeated move events cause no needless layout.
  if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
}

// Both rectangles have inclusive right and bottom edges, so plain differences give the margins;
// with no frame yet they are 0.
QMargins QtMainWindow::FrameMargins() const {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

bool QtMainWindow::event(QEvent* event) {
  // The base class goes first, so the margins are read after it has dealt with the event.
  const bool handled = QMainWindow::event(event);
  // The frame may have come or changed: keep the outer size that was asked for.
  if (event->type() == QEvent::Show || event->type() == QEvent::Move) ApplyOuterSize();
  return handled;
}

// OnUnload runs while the window still exists; nothing it returns can keep the window open.
void QtMainWindow::closeEvent(QCloseEvent* event) {
  if (form_ != nullptr) form_->OnUnload();
  event->accept();
}

}  // namespace ui::qt
