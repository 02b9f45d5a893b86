// How the running program ends: closing the main window or Exit, also while a
// conversion waits for its dialog or a scan processes events. Each test runs
// the application's own event loop, which must return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <functional>

#include "ProgramFixture.h"
#include "QtTestSupport.h"

namespace {

using qt_test::DataFilePath;
using qt_test::ShownWindowNamed;

bool AnyWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return true;
  }
  return false;
}

class ProgramEndTest : public qt_test::ProgramTest {
 protected:
  ~ProgramEndTest() override {
    QFile::remove(DataFilePath());
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  }

  // The title card's white becomes the colour; the whole picture the region.
  void ChooseWhite() {
    app.Window().PictureBox().Area().onMouseMove(0, 0, 1.f, 1.f);
    app.Window().PictureBox().Area().onDblClick();
  }

  // Runs the program's event loop with `start` as its first event; true when the
  // loop returned by itself within a few seconds.
  bool RunUntilTheProgramEnds(std::function<void()> start) {
    const qt_test::ModalWatchdog deadline(
        [] {
          for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
          QCoreApplication::exit(1);
        },
        10000);
    QTimer::singleShot(0, std::move(start));
    const int code = QApplication::exec();
    return !deadline.Fired() && code == 0;
  }

  // Converts, and runs `act` once the parameter dialog is shown.
  bool ConvertAndWhenTheDialogShows(std::function<void()> act) {
    return RunUntilTheProgramEnds([this, act = std::move(act)] {
      qt_test::WhenFound([] { return ShownWindowNamed("ParameterDialog"); },
                         [act](QWidget&) { act(); });
      Menu("mnuChange").trigger();
    });
  }
};

TEST_F(ProgramEndTest, ClosingTheMainWindowEndsTheProgram) {
  EXPECT_TRUE(RunUntilTheProgramEnds([this] { app.Window().close(); }));
  EXPECT_FALSE(AnyWindowShown());
}

TEST_F(ProgramEndTest, ClosingTheMainWindowWhileTheDialogWaitsEndsTheProgram) {
  ChooseWhite();
  bool dialogShown = false;
  EXPECT_TRUE(ConvertAndWhenTheDialogShows([&] {
    dialogShown = true;
    app.Window().close();
  }));
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(AnyWindowShown());
  EXPECT_FALSE(QFile::exists(DataFilePath()));
  EXPECT_TRUE(opener.paths.empty());
}

TEST_F(ProgramEndTest, ClosingTheMainWindowDuringARecognitionEndsTheProgram) {
  ChooseWhite();
  EXPECT_TRUE(RunUntilTheProgramEnds([&] {
    // Comes from the scan's first pass through the pending events.
    QTimer::singleShot(0, [this] { app.Window().close(); });
    Menu("mnuScan").trigger();
  }));
  EXPECT_FALSE(AnyWindowShown());
}

TEST_F(ProgramEndTest, ExitWhileTheDialogWaitsEndsTheProgramWithoutClosingTheDialog) {
  ChooseWhite();
  bool dialogShown = false;
  EXPECT_TRUE(ConvertAndWhenTheDialogShows([&] {
    dialogShown = true;
    Menu("mnuExit").trigger();
  }));
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(AnyWindowShown());
  // The dialog's close handling did not run: nothing ended the wait but Exit.
  EXPECT_FALSE(app.Settings().ParamsDone);
  EXPECT_TRUE(app.Logic().ParamDialog().IsLoaded());
  EXPECT_FALSE(QFile::exists(DataFilePath()));
}

TEST_F(ProgramEndTest, ExitDuringAConversionScanWritesNoMoreAndOpensNothing) {
  ChooseWhite();
  EXPECT_TRUE(ConvertAndWhenTheDialogShows([this] {
    // The confirmation ends the wait; Exit comes from the scan's first pass.
    QTimer::singleShot(0, [this] { Menu("mnuExit").trigger(); });
    app.Settings().ParamsDone = true;
    ShownWindowNamed("ParameterDialog")->hide();
  }));
  EXPECT_FALSE(AnyWindowShown());
  EXPECT_TRUE(opener.paths.empty());
}

}  // namespace
