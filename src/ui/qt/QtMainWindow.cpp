/*
 * Builds the main window from a stored layout and passes menu, mouse and close events to the
 * MainWindow logic. That logic arrives through Attach after construction, so the callbacks test
 * form_ for null. Captions are held back: SetCaption stores the text, and the timer, an event loop
 * about to block or a modal window opening shows the latest one. Sizes asked for include the
 * frame; ApplyOuterSize turns them into a fixed client size and runs again when the window is
 * shown or moved.
 */
#include "ui/qt/QtMainWindow.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/CommonTexts.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtSwatch.h"
#include "ui/qt/WindowTwips.h"

namespace ui::qt {

namespace {

namespace texts = main_window_texts;

// The stored layout, drawn for 15 twips per pixel.
const QRect kPicBmpPixels(8, 8, 481, 327);
const QRect kShpColorPixels(496, 8, 9, 329);
const QRectF kShpRecPixels(200, 120, 137, 105);
const QRectF kPicUpPixels(200, 96, 137, 1);
const QRectF kPicDownPixels(200, 240, 137, 1);
const QRectF kPicLeftPixels(360, 120, 1, 105);
const QRectF kPicRightPixels(392, 120, 1, 105);

// `click` is a plain function pointer, so the lambdas in the table capture nothing and get the
// form as an argument. It is null for a separator.
struct MenuItem {
  const char* name;
  const char* caption;
  QKeyCombination shortcut;
  void (*click)(MainWindow&);
};

struct Menu {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;  // a null caption is a separator
};

std::vector<Menu> MainMenus() {
  return {
      {"mnuFile",
       texts::kFileMenu,
       {{"mnuOpen", texts::kOpenItem, Qt::CTRL | Qt::Key_O,
         [](MainWindow& form) { form.OnOpen(); }},
        {"mmuPase", texts::kPasteItem, Qt::CTRL | Qt::Key_P,
         [](MainWindow& form) { form.OnPaste(); }},
        {"mmuSave", texts::kSaveItem, Qt::CTRL | Qt::Key_S,
         [](MainWindow& form) { form.OnSave(); }},
        {"mnu_", nullptr, {}, nullptr},
        {"mnuExit", texts::kExitItem, Qt::CTRL | Qt::Key_E,
         [](MainWindow& form) { form.OnExit(); }}}},
      {"mnuOpea",
       texts::kOperationMenu,
       {{"mnuScan", texts::kRecogniseItem, Qt::CTRL | Qt::Key_R,
         [](MainWindow& form) { form.OnRecognise(); }},
        {"mnuChange", texts::kConvertItem, Qt::CTRL | Qt::Key_T,
         [](MainWindow& form) { form.OnConvert(); }}}},
      {"mnuH",
       texts::kHelpMenu,
       {{"mnuAbout", texts::kAboutItem, Qt::CTRL | Qt::Key_A,
         [](MainWindow& form) { form.OnAbout(); }},
        {"mnuHelp", texts::kHelpItem, Qt::CTRL | Qt::Key_H,
         [](MainWindow& form) { form.OnHelp(); }}}},
  };
}

// Under a window manager every title goes to the server and to the manager at
// once; more than one a frame is never seen.
std::chrono::milliseconds TitleIntervalForPlatform() {
  // These platforms have no window manager to spare, so an interval of 0 makes SetCaption show
  // each title at once.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    return std::chrono::milliseconds(0);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen without a usable rate counts as 60 Hz. The cast drops the fraction: 60 Hz gives 16 ms
  // and 144 Hz gives 6 ms. A rate above 1000 Hz would give 0, which SetCaption takes as no delay.
  const qreal hertz =
      screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
  return std::chrono::milliseconds(static_cast<int>(1000.0 / hertz));
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// client_ must therefore be declared before the widgets made in it, and picBmp_ before the shape
// and the four handles built from it.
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
  setObjectName(QStringLiteral("MainWindow"));
  caption_ = common_texts::kProgramTitle;
  setWindowTitle(QString::fromUtf8(common_texts::kProgramTitle));
  titleInterval_ = TitleIntervalForPlatform();
  titleDue_.setSingleShot(true);
  connect(&titleDue_, &QTimer::timeout, this, &QtMainWindow::ShowPendingCaption);
  // Once the thread has no more work, the waiting caption is shown without waiting for the timer.
  // The delay thus holds back titles only while the loop stays busy.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &QtMainWindow::ShowPendingCaption);
  client_->setObjectName(QStringLiteral("MainWindowClient"));
  setCentralWidget(client_);
  picBmp_->setGeometry(kPicBmpPixels);
  shpColor_->setGeometry(kShpColorPixels);
  picBmp_->SetPicture(QtPicture::FromImage(QImage(QString::fromLatin1(kTitleCardResource))));
  // Must come before the size is fixed below, because the menu bar's height hint depends on the
  // menus in it.
  BuildMenus();
  WireMouse();
  // The stored client area, kept fixed: the user cannot resize the window.
  setFixedSize(TwipsToPixels(7680), TwipsToPixels(5190) + menuBar()->sizeHint().height());
  move(TwipsToPixels(4185), TwipsToPixels(4050));
}

QtMainWindow::~QtMainWindow() = default;

// Only the address is kept: `form` is not owned and must be alive whenever an event reaches the
// window.
void QtMainWindow::Attach(MainWindow& form) { form_ = &form; }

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
      // A separator is an action too, so it gets its object name like the others before the loop
      // skips the rest.
      QAction* action = item.caption == nullptr ? qMenu->addSeparator()
                                                : qMenu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      if (item.click == nullptr) continue;
      action->setShortcut(QKeySequence(item.shortcut));
      // `click` is copied into the lambda because the table it comes from is a temporary that ends
      // with the outer loop. form_ is read at the time of the click, so the menus can be built
      // before Attach.
      connect(action, &QAction::triggered, this, [this, click = item.click](bool) {
        if (form_ != nullptr) click(*form_);
      });
    }
  }
}

void QtMainWindow::WireMouse() {
  QtPictureArea& area = picBmp_->Area();
  area.onMouseMove = [this](int button, int shift, float x, float y) {
    if (form_ != nullptr) form_->OnPictureMouseMove(button, shift, x, y);
  };
  area.onMouseDown = [this](int button, int shift, float x, float y) {
    if (form_ != nullptr) form_->OnPictureMouseDown(button, shift, x, y);
  };
  area.onDblClick = [this] {
    if (form_ != nullptr) form_->OnPictureDoubleClick();
  };
  // All four handles share one kind of handler; the edge paired with each tells the logic which
  // side is being dragged.
  const std::pair<QtPictureControl*, RegionEdge> handles[] = {{&picUp_, RegionEdge::Top},
                                                              {&picDown_, RegionEdge::Bottom},
                                                              {&picLeft_, RegionEdge::Left},
                                                              {&picRight_, RegionEdge::Right}};
  for (const auto& [handle, edge] : handles) {
    // `edge = edge` makes a copy under the same name, since C++17 does not let a lambda capture a
    // structured binding directly.
    handle->SetMouseMoveHandler([this, edge = edge](int button, int shift, float x, float y) {
      if (form_ != nullptr) form_->OnHandleDrag(edge, button, shift, x, y);
    });
  }
}

// Only the first caption starts the timer; later ones replace the text, so a steady stream cannot
// keep putting the title off. At 16 ms, captions set at 0, 5 and 10 ms in a busy loop give one
// title, the last, once the timer is served.
void QtMainWindow::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (titleInterval_.count() == 0) {
    ShowCaption();
  } else if (!captionPending_) {
    captionPending_ = true;
    titleDue_.start(titleInterval_);
  }
}

// May run before the timer is due, so it ends the wait along with the pending state.
void QtMainWindow::ShowCaption() {
  captionPending_ = false;
  titleDue_.stop();
  setWindowTitle(QString::fromStdString(caption_));
}

void QtMainWindow::ShowPendingCaption() {
  if (captionPending_) ShowCaption();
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

// The wanted outer width is remembered, not just applied, because the frame may still be unknown;
// event() applies it again later.
void QtMainWindow::SetWidth(float twips) {
  outerPixels_.setWidth(TwipsToPixels(twips));
  ApplyOuterSize();
}

void QtMainWindow::SetHeight(float twips) {
  outerPixels_.setHeight(TwipsToPixels(twips));
  ApplyOuterSize();
}

void QtMainWindow::ApplyOuterSize() {
  const QMargins frame = FrameMargins();
  QSize client = size();
  // A negative side has not been asked for and keeps its present size. An outer width of 520 with
  // 4-pixel borders leaves a client 512 wide; a frame wider than the request gives 0, not a
  // negative size.
  if (outerPixels_.width() >= 0) {
    client.setWidth(std::max(0, outerPixels_.width() - frame.left() - frame.right()));
  }
  if (outerPixels_.height() >= 0) {
    client.setHeight(std::max(0, outerPixels_.height() - frame.top() - frame.bottom()));
  }
  // Equal minimum and maximum mean the size is already fixed. Skipping the call then keeps
  // repeated Show and Move events from setting the same size again.
  if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
}

// QRect's right() and bottom() name the last pixel inside, in both rectangles alike, so the
// differences need no correction by one.
QMargins QtMainWindow::FrameMargins() const {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

bool QtMainWindow::event(QEvent* event) {
  // A modal window is opening over this one: it shows the last caption first.
  if (event->type() == QEvent::WindowBlocked) ShowPendingCaption();
  // The base class handles the event first, so the frame is measured after Qt's own work on it.
  const bool handled = QMainWindow::event(event);
  // The frame may have come or changed: keep the outer size that was asked for.
  if (event->type() == QEvent::Show || event->type() == QEvent::Move) ApplyOuterSize();
  return handled;
}

// The logic is told while the window still exists, and it cannot refuse: the close is accepted
// whatever OnUnload does.
void QtMainWindow::closeEvent(QCloseEvent* event) {
  if (form_ != nullptr) form_->OnUnload();
  event->accept();
}

}  // namespace ui::qt
