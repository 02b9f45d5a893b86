// The main window's frame, geometry, menus and the pointer events of its picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "QtTestSupport.h"
#include "ui/qt/QtColours.h"
#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"
#include "ui/qt/QtSwatch.h"

namespace {

// Each test gets its own window, not yet shown; tests that depend on the frame or on visibility
// show it themselves.
class MainWindowTest : public testing::Test {
 protected:
  ui::qt::QtMainWindow window;
};

TEST_F(MainWindowTest, HasAFixedSingleBorderWithOnlyTheCloseButton) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vomlix V0.92"));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // A new size has to move the minimum and the maximum together, or the window would either refuse
  // it or become resizable.
  window.SetWidth(7770);
  window.SetHeight(5925);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(MainWindowTest, CaptionCanBeReplaced) {
  window.SetCaption("默认区域长：479 宽：325");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("默认区域长：479 宽：325"));
}

// Outer size, frame and menu bar included, at 15 twips per pixel.
void ExpectGeometryRoundTrip(ui::qt::QtMainWindow& window) {
  window.SetWidth(7770);   // 518 pixels
  window.SetHeight(5925);  // 395 pixels
  EXPECT_EQ(window.Width(), 7770.0f);
  EXPECT_EQ(window.Height(), 5925.0f);
  EXPECT_EQ(window.frameGeometry().size(), QSize(518, 395));
  window.SetLeft(2115);    // 141 pixels
  window.SetTop(1537.5f);  // 102.5 pixels: the toolkit takes whole pixels
  EXPECT_EQ(window.Left(), 2115.0f);
  // 1537.5 / 15 = 102.5 rounds up to 103. Reading back therefore gives 103 * 15 = 1545 and not the
  // value that was set.
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(141, 103));
  EXPECT_EQ(window.Top(), 1545.0f);
  // -300 twips are -20 pixels; the value must be neither clamped to 0 nor lose its sign.
  window.SetLeft(-300);  // off the screen's left edge is allowed
  EXPECT_EQ(window.Left(), -300.0f);
}

TEST_F(MainWindowTest, GeometryInTwipsRoundTripsBeforeTheWindowIsShown) {
  ExpectGeometryRoundTrip(window);
}

TEST_F(MainWindowTest, GeometryInTwipsRoundTripsOnceShown) {
  window.show();
  QApplication::processEvents();
  ExpectGeometryRoundTrip(window);
  // The client area alone times 15 must stay below the reported width, which proves that the frame
  // is part of it.
  EXPECT_GT(window.Width(), window.geometry().width() * 15.0f) << "the frame is counted";
}

TEST_F(MainWindowTest, GeometrySetBeforeTheWindowIsShownHoldsOnceShown) {
  window.SetWidth(7770);
  window.SetHeight(5925);
  // Both places are whole pixels, 2115 / 15 = 141 and 1530 / 15 = 102, so a difference after
  // showing comes from the frame and not from rounding.
  window.SetLeft(2115);
  window.SetTop(1530);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.Width(), 7770.0f);
  EXPECT_EQ(window.Height(), 5925.0f);
  EXPECT_EQ(window.Left(), 2115.0f);
  EXPECT_EQ(window.Top(), 1530.0f);
}

TEST_F(MainWindowTest, ControlsStartAtTheirStoredPlaces) {
  ui::PictureBoxView& picture = window.PicBmp();
  EXPECT_EQ(picture.Left(), 120.0f);
  EXPECT_EQ(picture.Top(), 120.0f);
  // The outer size is in twips: 7215 / 15 = 481, which is 479 and one border pixel on each side.
  // In the same way 4905 / 15 = 327 = 325 + 2.
  EXPECT_EQ(picture.Width(), 7215.0f) << "the title card, 479 pixels, and its border";
  EXPECT_EQ(picture.Height(), 4905.0f);
  // The inner size is in pixels, unlike the outer one above.
  EXPECT_EQ(picture.InnerWidth(), 479.0f);
  EXPECT_EQ(picture.InnerHeight(), 325.0f);
  ui::SwatchView& swatch = window.ShpColor();
  EXPECT_EQ(swatch.Left(), 7440.0f);
  EXPECT_EQ(swatch.Width(), 135.0f);
  EXPECT_EQ(swatch.Height(), 4935.0f);
  EXPECT_EQ(swatch.FillColour(), ui::qt::ToColourValue(ui::qt::ButtonFaceColour()));
  EXPECT_FALSE(window.ShpRec().Visible());
  // The handles lie inside the picture and are measured in its pixels, so 1 means one pixel and
  // not one twip.
  EXPECT_EQ(window.PicUp().Height(), 1.0f);
  EXPECT_EQ(window.PicLeft().Width(), 1.0f);
  // Below the menu bar: the picture box lies in the client widget.
  EXPECT_EQ(window.PictureBox().parentWidget(), window.centralWidget());
}

TEST_F(MainWindowTest, SwatchKeepsItsColourAndMovesInTwips) {
  ui::SwatchView& swatch = window.ShpColor();
  // The three colour bytes differ, so a channel that is lost on the way would show.
  swatch.SetFillColour(0x00123456);
  EXPECT_EQ(swatch.FillColour(), 0x00123456u);
  swatch.SetLeft(7335);
  swatch.SetHeight(4905);
  EXPECT_EQ(swatch.Left(), 7335.0f);
  EXPECT_EQ(swatch.Height(), 4905.0f);
}

// One expected menu item. The object names of menu and item are joined as menu/name, so an item
// that has moved to another menu fails too.
struct MenuEntry {
  const char* menu;
  const char* name;
  const char* caption;
  const char* shortcut;  // empty for none; a separator has no caption
};

TEST_F(MainWindowTest, MenusHaveTheirNamesCaptionsAndShortcutsInOrder) {
  const std::vector<MenuEntry> expected = {
      {"mnuFile", "mnuOpen", "打开", "Ctrl+O"},   {"mnuFile", "mmuPase", "粘贴", "Ctrl+P"},
      {"mnuFile", "mmuSave", "保存", "Ctrl+S"},   {"mnuFile", "mnu_", "", ""},
      {"mnuFile", "mnuExit", "退出", "Ctrl+E"},   {"mnuOpea", "mnuScan", "识别", "Ctrl+R"},
      {"mnuOpea", "mnuChange", "转换", "Ctrl+T"}, {"mnuH", "mnuAbout", "关于", "Ctrl+A"},
      {"mnuH", "mnuHelp", "帮助", "Ctrl+H"},
  };
  const QList<QAction*> bar = window.menuBar()->actions();
  // The loop below indexes the bar by position, so a wrong count has to stop the test here.
  ASSERT_EQ(bar.size(), 3);
  const char* menus[][2] = {{"mnuFile", "文件"}, {"mnuOpea", "操作"}, {"mnuH", "帮助"}};
  std::vector<std::string> names, captions, shortcuts;
  for (int i = 0; i < 3; ++i) {
    QMenu* menu = bar[i]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QString::fromUtf8(menus[i][0]));
    EXPECT_EQ(menu->title(), QString::fromUtf8(menus[i][1]));
    for (QAction* item : menu->actions()) {
      names.push_back(menu->objectName().toStdString() + "/" + item->objectName().toStdString());
      captions.push_back(item->text().toStdString());
      // The portable form spells the keys the same way in every language and on every platform.
      shortcuts.push_back(item->shortcut().toString(QKeySequence::PortableText).toStdString());
      EXPECT_TRUE(item->isEnabled());
      EXPECT_TRUE(item->isVisible());
      EXPECT_FALSE(item->isCheckable());
      // The separator counts as an item of its own, and it must be the only one without a caption
      // to click.
      EXPECT_EQ(item->isSeparator(), item->objectName() == QStringLiteral("mnu_"));
    }
  }
  // Both lists are indexed together below, so their lengths must agree first.
  ASSERT_EQ(names.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(names[i], std::string(expected[i].menu) + "/" + expected[i].name);
    // Qt marks an access letter with an ampersand inside the text, so a plain comparison is enough
    // to find one.
    EXPECT_EQ(captions[i], expected[i].caption) << "no access letters";
    EXPECT_EQ(shortcuts[i], expected[i].shortcut);
  }
}

// The arguments of one pointer report. For a move, button is the sum of the buttons held; for a
// press, it is the one that went down.
struct Reported {
  int button;
  int shift;
  float x;
  float y;
};

using qt_test::SendMouse;

class PointerTest : public MainWindowTest {
 protected:
  // Puts recorders in place of the picture area's handlers, so the tests see exactly what the
  // widget reports and none of the program's reactions to it.
  void SetUp() override {
    ui::qt::QtPictureArea& area = window.PictureBox().Area();
    area.onMouseMove = [this](int b, int s, float x, float y) { moves.push_back({b, s, x, y}); };
    area.onMouseDown = [this](int b, int s, float x, float y) { downs.push_back({b, s, x, y}); };
    area.onDblClick = [this] { ++doubleClicks; };
    window.show();
    QApplication::processEvents();
  }
  std::vector<Reported> moves, downs;
  int doubleClicks = 0;
};

TEST_F(PointerTest, PictureReportsButtonsAsASumAndPlacesInPicturePixels) {
  QWidget& area = window.PictureBox().Area();
  SendMouse(area, QEvent::MouseMove, {10.5, 20.25}, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton,
            Qt::ShiftModifier | Qt::AltModifier);
  SendMouse(area, QEvent::MouseButtonPress, {3, 4}, Qt::RightButton,
            Qt::RightButton | Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(moves.size(), 1u);
  // Left is 1, right 2 and middle 4, so left and middle held give 1 + 4 = 5.
  EXPECT_EQ(moves[0].button, 5);
  // Shift is 1, Ctrl 2 and Alt 4, so Shift with Alt gives 5 as well.
  EXPECT_EQ(moves[0].shift, 5);
  EXPECT_EQ(moves[0].x, 10.5f);
  EXPECT_EQ(moves[0].y, 20.25f);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].button, 2) << "the button pressed, not all held";
  EXPECT_EQ(downs[0].shift, 2);
  EXPECT_EQ(downs[0].x, 3.0f);
}

TEST_F(PointerTest, OnlyALeftDoubleClickIsADoubleClick) {
  QWidget& area = window.PictureBox().Area();
  SendMouse(area, QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_TRUE(downs.empty());
  // Qt sends the second press of a quick pair as a double click in place of a press. For the right
  // button it has to be passed on as a press, or that click would be lost.
  SendMouse(area, QEvent::MouseButtonDblClick, {1, 1}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(doubleClicks, 1);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].button, 2) << "a quick second right press still resets";
}

TEST_F(PointerTest, HandlesReportMovesRelativeToThemselvesAndKeepPressesFromThePicture) {
  std::vector<Reported> handleMoves;
  auto& up = static_cast<ui::qt::QtPictureControl&>(window.PicUp());
  up.SetMouseMoveHandler([&](int b, int s, float x, float y) {
    handleMoves.push_back({b, s, x, y});
  });
  // Places and sizes of a handle are picture pixels, so 50, 30 and 100 arrive in the widget's
  // geometry unchanged.
  ASSERT_TRUE(up.SetLeft(50));
  ASSERT_TRUE(up.SetTop(30));
  ASSERT_TRUE(up.SetWidth(100));
  up.SetVisible(true);
  auto* widget = window.PictureBox().Area().findChild<QWidget*>(QStringLiteral("picUp"));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), QRect(50, 30, 100, 1));
  EXPECT_EQ(widget->cursor().shape(), Qt::SizeVerCursor);
  // The handle is a child of the picture area, and Qt offers a mouse event that a child does not
  // accept to its parent. The handle must therefore accept the press for the picture to hear
  // nothing.
  SendMouse(*widget, QEvent::MouseButtonPress, {5, 0}, Qt::RightButton, Qt::RightButton);
  SendMouse(*widget, QEvent::MouseMove, {5, 7.5}, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(downs.empty()) << "a press on a handle is not the picture's";
  ASSERT_EQ(handleMoves.size(), 1u);
  EXPECT_EQ(handleMoves[0].button, 1);
  // The place is relative to the handle: in the picture's own coordinates this would be 30 + 7.5 =
  // 37.5.
  EXPECT_EQ(handleMoves[0].y, 7.5f);
  auto* left = window.PictureBox().Area().findChild<QWidget*>(QStringLiteral("picLeft"));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->cursor().shape(), Qt::SizeHorCursor);
  EXPECT_FALSE(left->isVisible());
}

}  // namespace
