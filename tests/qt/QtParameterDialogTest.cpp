/*
 * Exercises the parameter dialog's window: layout, texts, the option pair, keys, geometry in twips
 * and the reports it makes to its events object. The tests drive it both through the view
 * interface and through the child widgets found by name, so each side is checked against the
 * other. Most behaviour shows only after ShowAndSettle, since focus and activation arrive as
 * events. The activation tests add a second window, because a report depends on where the
 * activation comes from.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <functional>
#include <memory>

#include "QtDialogViewFixture.h"
#include "ui/qt/QtParameterDialog.h"

namespace {

using ui::DataTypeOption;
using ui::ParamBox;

using qt_test::PressKey;
using qt_test::Settle;

// What Qt reports when the user switches to another program: no window of ours
// is active. (The offscreen platform has no other program to switch to.)
void ActivateAnotherProgram() {
  // Emitting the signal by hand tells its listeners that the focus has left the program; it does
  // not move the focus itself.
  emit qGuiApp->focusWindowChanged(nullptr);
  Settle();
}

using QtParameterDialogTest =
    qt_test::DialogViewTest<ui::qt::QtParameterDialog, ui::ParameterDialogView>;

TEST_F(QtParameterDialogTest, ControlsStandAtTheirPlacesWithTheirTexts) {
  ExpectPlaced<QLabel>({{"Label1", "X轴起点：", {16, 24, 57, 17}},
                        {"Label3", "X轴终点：", {128, 24, 57, 17}},
                        {"Label2", "Y轴起点：", {16, 48, 57, 17}},
                        {"Label4", "Y轴终点：", {128, 48, 57, 17}},
                        {"Label5", "采样间隔（单位为像素）：", {16, 72, 169, 17}}},
                       "Frame1");
  ExpectPlaced<QLineEdit>({{"txtXStart", "0", {72, 24, 49, 19}},
                           {"txtXMax", "0", {184, 24, 49, 19}},
                           {"txtYStart", "0", {72, 48, 49, 19}},
                           {"txtYMax", "0", {184, 48, 49, 19}},
                           {"txtDatSamp", "0", {160, 72, 73, 19}}},
                          "Frame1");
  ExpectPlaced<QRadioButton>(
      {{"optInt", "整型", {16, 16, 49, 17}}, {"optFloat", "浮点", {72, 16, 49, 17}}}, "Frame2");
  ExpectPlaced<QPushButton>({{"cmdOK", "确定", {160, 104, 76, 31}}}, "Frame1");
  // A new dialog starts with the integer type chosen.
  EXPECT_TRUE(Child<QRadioButton>("optInt").isChecked());
  EXPECT_FALSE(Child<QRadioButton>("optFloat").isChecked());

  auto& frame1 = Child<QGroupBox>("Frame1");
  EXPECT_EQ(frame1.geometry(), QRect(8, 0, 249, 145));
  EXPECT_TRUE(frame1.title().isEmpty());
  auto& frame2 = Child<QGroupBox>("Frame2");
  EXPECT_EQ(frame2.geometry(), QRect(16, 96, 129, 41));
  EXPECT_EQ(frame2.title(), QString::fromUtf8("数据类型"));
  EXPECT_TRUE(Child<QPushButton>("cmdOK").isDefault());
}

TEST_F(QtParameterDialogTest, WindowIsAFixedDialogWithACloseButtonOnly) {
  ui::qt::QtParameterDialog& window = Window();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("参数设置"));
  EXPECT_EQ(window.objectName(), "ParameterDialog");
  EXPECT_EQ(window.size(), QSize(265, 150));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // The dialog must not block the main window, which stays usable while the dialog is open.
  EXPECT_FALSE(window.isModal());
}

TEST_F(QtParameterDialogTest, OuterGeometryIsInTwipsAlsoBeforeTheFirstShowing) {
  // Both sizes are read before there is a window on the screen and must hold once it is shown, so
  // the frame has to be accounted for from the start.
  const float widthBefore = view->Width();
  const float heightBefore = view->Height();
  // The client area is 265 by 150 pixels, which makes 265 * 15 = 3975 and 150 * 15 = 2250 twips. A
  // frame can only add to that.
  EXPECT_GE(widthBefore, 3975.f);
  EXPECT_GE(heightBefore, 2250.f);

  view->SetLeft(1500.f);
  view->SetTop(749.f);  // 49.93 pixels: the toolkit rounds to 50
  EXPECT_FLOAT_EQ(view->Left(), 1500.f);
  EXPECT_FLOAT_EQ(view->Top(), 750.f);

  ShowAndSettle();
  EXPECT_FLOAT_EQ(view->Width(), widthBefore);
  EXPECT_FLOAT_EQ(view->Height(), heightBefore);
  EXPECT_FLOAT_EQ(view->Left(), 1500.f);
  EXPECT_FLOAT_EQ(view->Top(), 750.f);
  // 1500 / 15 = 100 and 750 / 15 = 50, measured at the corner of the frame and not of the client
  // area.
  EXPECT_EQ(Window().frameGeometry().topLeft(), QPoint(100, 50));
  EXPECT_FLOAT_EQ(view->Width(), Window().frameGeometry().width() * 15.f);
}

TEST_F(QtParameterDialogTest, ShowIsModelessAndHideKeepsTextsAndPlace) {
  ShowAndSettle();
  EXPECT_TRUE(view->Shown());
  EXPECT_TRUE(Window().isActiveWindow());
  view->SetText(ParamBox::XMax, "12.5");
  view->SetLeft(3000.f);
  // The test sets no top, so it remembers whatever place the window got.
  const float top = view->Top();

  view->Hide();
  Settle();
  EXPECT_FALSE(view->Shown());
  EXPECT_EQ(view->Text(ParamBox::XMax), "12.5");
  EXPECT_FLOAT_EQ(view->Left(), 3000.f);

  ShowAndSettle();
  EXPECT_TRUE(view->Shown());
  EXPECT_EQ(view->Text(ParamBox::XMax), "12.5");
  EXPECT_FLOAT_EQ(view->Left(), 3000.f);
  EXPECT_FLOAT_EQ(view->Top(), top);
}

TEST_F(QtParameterDialogTest, TextsRoundTripInEveryBox) {
  // The view hands texts over as they are: a comma, full-width digits, an empty text and words
  // must all come back unchanged, without any check or conversion.
  const char* const texts[] = {"3.25", "-1,5", "１２", "", "not a number"};
  for (ParamBox box :
       {ParamBox::XStart, ParamBox::XMax, ParamBox::YStart, ParamBox::YMax, ParamBox::DatSamp}) {
    for (const char* text : texts) {
      view->SetText(box, text);
      EXPECT_EQ(view->Text(box), text);
    }
  }
  // After the loop every box holds the last text. Changing one of them must leave the others
  // alone, which shows that no two names lead to the same box.
  view->SetText(ParamBox::YMax, "7");
  EXPECT_EQ(Child<QLineEdit>("txtYMax").text(), "7");
  EXPECT_EQ(view->Text(ParamBox::XStart), "not a number");
}

TEST_F(QtParameterDialogTest, OptionGroupHoldsOneSelection) {
  view->SetSelected(DataTypeOption::Float, true);
  EXPECT_TRUE(view->Selected(DataTypeOption::Float));
  EXPECT_FALSE(view->Selected(DataTypeOption::Int));

  Child<QRadioButton>("optInt").click();
  EXPECT_TRUE(view->Selected(DataTypeOption::Int));
  EXPECT_FALSE(view->Selected(DataTypeOption::Float));

  // Clearing the selected one leaves none, until the other is selected.
  view->SetSelected(DataTypeOption::Int, false);
  // Qt's exclusive groups refuse to uncheck their checked button, so a plain setChecked(false)
  // would leave Int selected here.
  EXPECT_FALSE(view->Selected(DataTypeOption::Int));
  view->SetSelected(DataTypeOption::Float, true);
  EXPECT_TRUE(view->Selected(DataTypeOption::Float));
  // The group has to be exclusive again after the clearing, or both options would now be selected.
  Child<QRadioButton>("optInt").click();
  EXPECT_FALSE(view->Selected(DataTypeOption::Float));
}

TEST_F(QtParameterDialogTest, EnterAndEscInEveryBoxConfirmWithoutClosing) {
  ShowAndSettle();
  int expected = 0;
  for (const char* name : {"txtXStart", "txtXMax", "txtYStart", "txtYMax", "txtDatSamp"}) {
    // Five boxes with three keys each make 15 reports, one for each press. Escape confirms like
    // Enter, although a QDialog would normally close on it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      auto& box = Child<QLineEdit>(name);
      box.setFocus();
      PressKey(box, key);
      Settle();
      EXPECT_EQ(events.okClicks, ++expected) << name << " key " << key;
      // The window only reports; hiding it after a confirmation is left to whoever receives the
      // report.
      EXPECT_TRUE(view->Shown()) << name << " key " << key;
    }
  }
  Child<QPushButton>("cmdOK").click();
  EXPECT_EQ(events.okClicks, expected + 1);
  EXPECT_EQ(events.closings, 0);
}

TEST_F(QtParameterDialogTest, FocusStartsInXStartAndTabsThroughTheBoxesToOk) {
  ShowAndSettle();
  ASSERT_EQ(QApplication::focusWidget(), &Child<QLineEdit>("txtXStart"));
  QStringList order;
  // The limit of 7 ends the loop if the tab order never reaches OK. On the first pass the list is
  // empty, and value(-1) then yields an empty string instead of failing.
  for (int i = 0; i < 7 && order.value(order.size() - 1) != "cmdOK"; ++i) {
    PressKey(*QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  // Qt enters an exclusive group at its checked button only.
  EXPECT_EQ(order,
            QStringList({"txtXMax", "txtYStart", "txtYMax", "txtDatSamp", "optInt", "cmdOK"}));
}

TEST_F(QtParameterDialogTest, KeepOnTopSetsTheHintAndLeavesTheWindowShown) {
  ShowAndSettle();
  // Taken as the starting count, so that only a report caused by KeepOnTop itself would fail the
  // test.
  const int activations = events.activations;
  view->KeepOnTop();
  Settle();
  EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The widget's flags can change without the native window following, so both are checked.
  EXPECT_TRUE(Window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(view->Shown());
  EXPECT_EQ(events.activations, activations);
  // Still a fixed dialog with its close button.
  EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(QtParameterDialogTest, CloseButtonReportsUnloadAndTheViewMayGoInsideTheReport) {
  ExpectTheCloseButtonReportsCloseAndTheViewMayGoInsideTheReport();
}

TEST_F(QtParameterDialogTest, DestroyingTheViewFromOutsideTakesTheWindowAtOnce) {
  ShowAndSettle();
  QPointer<QWidget> window = &Window();
  view.reset();
  // No Settle comes before this check: outside a report the widget is deleted directly, not
  // postponed, and it reports no close.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(events.closings, 0);
}

// Adds a second window of the same program, active at the start, so that showing the dialog is a
// real switch from one window to another.
class ActivationTest : public QtParameterDialogTest {
 protected:
  ActivationTest() {
    mainWindow.setWindowTitle("main");
    mainWindow.resize(200, 100);
    mainWindow.show();
    mainWindow.activateWindow();
    Settle();
  }
  void ActivateMainWindow() {
    mainWindow.activateWindow();
    Settle();
    // A failed ASSERT leaves only this helper and the test goes on, but it tells a lost activation
    // apart from a wrong count.
    ASSERT_TRUE(mainWindow.isActiveWindow());
  }
  void ActivateDialog() {
    Window().activateWindow();
    Settle();
    ASSERT_TRUE(Window().isActiveWindow());
  }

  QWidget mainWindow;
};

TEST_F(ActivationTest, ShowReportsOneActivation) {
  ShowAndSettle();
  EXPECT_EQ(events.activations, 1);
  view->Hide();
  ActivateMainWindow();
  ShowAndSettle();
  EXPECT_EQ(events.activations, 2);
  // Shown again while it is shown and active.
  ShowAndSettle();
  // Qt announces no change for a window that is already active, so this report has to come from
  // the showing itself.
  EXPECT_EQ(events.activations, 3);
}

TEST_F(ActivationTest, ComingBackFromTheMainWindowReportsActivation) {
  ShowAndSettle();
  ActivateMainWindow();
  ActivateDialog();
  // One report comes from the first showing and one from the return.
  EXPECT_EQ(events.activations, 2);
}

TEST_F(ActivationTest, ComingBackFromAnotherProgramReportsNothing) {
  ShowAndSettle();
  ActivateAnotherProgram();
  ActivateDialog();
  // Only the first showing counts, although the dialog has been activated again since.
  EXPECT_EQ(events.activations, 1);
  // And the next switch between our own windows counts again.
  ActivateMainWindow();
  ActivateDialog();
  EXPECT_EQ(events.activations, 2);
}

TEST_F(ActivationTest, ClosingTheDialogsOwnMessageBoxReportsNothing) {
  ShowAndSettle();
  // The answer has to be arranged first, because critical() runs its own event loop and returns
  // only when the box is closed.
  qt_test::AnswerNextModal([](QWidget& box) { box.close(); });
  QMessageBox::critical(&Window(), "提示信息", "X终点不能小于起点");
  // The window system gives the focus back to the dialog (offscreen needs a push).
  ActivateDialog();
  // The activation went to the dialog's own box and back and never to the main window, so the
  // count stays at the one from showing.
  EXPECT_EQ(events.activations, 1);
}

}  // namespace
