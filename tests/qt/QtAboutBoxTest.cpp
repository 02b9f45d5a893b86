/*
 * Exercises the about box's window through its dialog view and through the widget itself: frame,
 * control places, drawing, fonts, keys and activation reports. The fixture builds a fresh view
 * over a recording event sink for each test, so the counts start at zero. Focus, activation and
 * visibility mean something only after ShowAndSettle. A hook in the sink may destroy the view
 * while the window is still reporting, so those tests follow the widget through a QPointer and not
 * through the view.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <memory>

#include "QtDialogViewFixture.h"
#include "ui/qt/QtAboutBox.h"

namespace {

using qt_test::PressKey;
using qt_test::Settle;

using QtAboutBoxTest = qt_test::DialogViewTest<ui::qt::QtAboutBox, ui::DialogView>;

TEST_F(QtAboutBoxTest, WindowIsAFixedToolWindowWithACloseButtonOnly) {
  ui::qt::QtAboutBox& window = Window();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("关于本软件"));
  EXPECT_EQ(window.size(), QSize(291, 102));
  // Equal limits are what fixes the size: Qt then lets neither the user nor a resize change it.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  // A tool window gets no taskbar button.
  EXPECT_EQ(window.windowType(), Qt::Tool);
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(QtAboutBoxTest, ControlsStandAtTheirPlaces) {
  ExpectPlaced<QLabel>({{"Label1", "Vomlix V0.92", {8, 8, 273, 25}},
                        {"Label2", "© 2026 Vomlix 开发者", {8, 56, 281, 17}},
                        {"Label3", "Contact: the project's issues", {8, 80, 225, 25}}},
                       "AboutBox");
  ExpectPlaced<QPushButton>({{"cmdOK", "确定", {240, 64, 44, 31}}}, "AboutBox");
  EXPECT_TRUE(Child<QPushButton>("cmdOK").isDefault());
  EXPECT_EQ(Child<QFrame>("Line1").geometry(), QRect(8, 48, 273, 1));
}

TEST_F(QtAboutBoxTest, LineIsDrawnOnePixelGreyAcrossTheBox) {
  ShowAndSettle();
  const QImage image = Window().grab().toImage();
  const QRgb grey = qRgb(128, 128, 128);
  // The line starts at x 8 and is 273 wide, so its last pixel is 8 + 273 - 1 = 280. Pixels 7 and
  // 281 are the first outside it, and rows 47 and 49 show that it is one pixel thick.
  for (int x : {8, 100, 280}) {
    EXPECT_EQ(image.pixel(x, 48), grey) << x;
    EXPECT_NE(image.pixel(x, 47), grey) << x;
    EXPECT_NE(image.pixel(x, 49), grey) << x;
  }
  EXPECT_NE(image.pixel(7, 48), grey);
  EXPECT_NE(image.pixel(281, 48), grey);
}

TEST_F(QtAboutBoxTest, LabelFontsAskForTheirFamiliesAndFallBackToAnInstalledCjkFont) {
  struct FontCase {
    const char* name;
    const char* family;
    double points;
  };
  const FontCase cases[] = {
      {"Label1", "华文彩云", 21.75}, {"Label2", "华文细黑", 12}, {"Label3", "华文细黑", 12}};
  for (const FontCase& c : cases) {
    const QFont font = Child<QLabel>(c.name).font();
    // The first family is the one asked for and reads back even where it is not installed.
    EXPECT_EQ(font.families().value(0), QString::fromUtf8(c.family)) << c.name;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.name;
    EXPECT_EQ(font.weight(), QFont::Normal) << c.name;
    EXPECT_FALSE(font.italic()) << c.name;
    // QFontInfo names the font Qt really matched. This one must be installed and cover simplified
    // Chinese, or the captions could come out as empty boxes.
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(QFontDatabase::families().contains(used)) << c.name << " " << used.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(used).contains(QFontDatabase::SimplifiedChinese))
        << c.name << " " << used.toStdString();
  }
}

TEST_F(QtAboutBoxTest, EnterEscAndOkReportOkAndTheViewMayGoInsideTheReport) {
  using Press = std::function<void(ui::qt::QtAboutBox&)>;
  // The third press goes to the window itself and not to the button, so the keys must work
  // whichever of them receives the event.
  const Press presses[] = {
      [](ui::qt::QtAboutBox& w) { PressKey(*w.findChild<QPushButton*>("cmdOK"), Qt::Key_Return); },
      [](ui::qt::QtAboutBox& w) { PressKey(*w.findChild<QPushButton*>("cmdOK"), Qt::Key_Escape); },
      [](ui::qt::QtAboutBox& w) { PressKey(w, Qt::Key_Enter); },
      [](ui::qt::QtAboutBox& w) { w.findChild<QPushButton*>("cmdOK")->click(); },
  };
  int expected = 0;
  for (const Press& press : presses) {
    // Each pass destroys the view inside its report, so all passes but the first need a new one.
    // The events object stays, which is why the clicks add up from 1 to 4.
    if (!view) view.reset(new ui::qt::QtAboutBox(events));
    ShowAndSettle();
    QPointer<QWidget> window = &Window();
    events.onOk = [this] { view.reset(); };
    press(Window());
    EXPECT_EQ(events.okClicks, ++expected);
    EXPECT_EQ(view, nullptr);
    // The view is gone, but its widget must outlive the event handler that is still running in it.
    // It is only hidden here; Settle then lets the postponed deletion happen.
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    Settle();
    EXPECT_TRUE(window.isNull());
  }
  // Going away after OK must not count as a close as well.
  EXPECT_EQ(events.closings, 0);
}

TEST_F(QtAboutBoxTest, CloseButtonReportsClosedAndTheViewMayGoInsideTheReport) {
  ExpectTheCloseButtonReportsCloseAndTheViewMayGoInsideTheReport();
}

TEST_F(QtAboutBoxTest, OkHoldsTheFocus) {
  ShowAndSettle();
  EXPECT_EQ(QApplication::focusWidget(), &Child<QPushButton>("cmdOK"));
}

TEST_F(QtAboutBoxTest, SecondShowKeepsThePlaceAndReportsActivationAgain) {
  QWidget mainWindow;
  mainWindow.show();
  Settle();
  view->SetLeft(1200.f);
  view->SetTop(600.f);
  ShowAndSettle();
  EXPECT_EQ(events.activations, 1);
  // QWidget::move places the corner of the frame, so the check below reads frameGeometry. The
  // second show must not fall back to the 80, 40 pixels set before the first.
  Window().move(123, 77);  // the user moves it
  // The box has to lose the activation first, so that showing it again is a real change.
  mainWindow.activateWindow();
  Settle();
  ShowAndSettle();
  EXPECT_EQ(events.activations, 2);
  EXPECT_TRUE(Window().isActiveWindow());
  EXPECT_EQ(Window().frameGeometry().topLeft(), QPoint(123, 77));
}

TEST_F(QtAboutBoxTest, KeepOnTopSetsTheHintWithoutAnotherActivation) {
  ShowAndSettle();
  events.onOk = nullptr;
  // Changing window flags makes Qt hide a shown widget, so it has to be shown again. That must not
  // look like a new activation, and a repeated call must change nothing.
  view->KeepOnTop();
  view->KeepOnTop();
  Settle();
  EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Window().windowType(), Qt::Tool);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(events.activations, 1);
}

}  // namespace
