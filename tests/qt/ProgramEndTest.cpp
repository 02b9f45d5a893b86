// How the running program ends: closing the main window or Exit, also while a
// conversion waits for its dialog or a scan processes events. Each test runs
// the application's own event loop, which must return.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "RecordingOpener.h"
#include "ui/qt/QtApp.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace {

using qt_test::RecordingOpener;

bool AnyWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return true;
  }
  return false;
}

QWidget* ShownWindowNamed(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name) && window->isVisible()) return window;
  }
  return nullptr;
}

// Runs `act` once `ready` holds, looking every 5 ms.
void When(std::function<bool()> ready, std::function<void()> act) {
  QTimer::singleShot(5, [ready = std::move(ready), act = std::move(act)]() mutable {
    if (ready()) {
      act();
    } else {
      When(std::move(ready), std::move(act));
    }
  });
}

class ProgramEndTest : public ::testing::Test {
 protected:
  ProgramEndTest() : app(&opener) {
    QFile::remove(DataFilePath());
    app.Start();
  }
  ~ProgramEndTest() override {
    QFile::remove(DataFilePath());
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  }

  static QString DataFilePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vmlx.txt");
  }

  QAction& Menu(const char* name) {
    auto* action = app.Window().findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
  }

  // The title card's white becomes the colour; the whole picture the region.
  void ChooseWhite() {
    app.Window().PictureBox().Area().onMouseMove(0, 0, 1.f, 1.f);
    app.Window().PictureBox().Area().onDblClick();
  }

  // Runs the program's event loop with `start` as its first event; true when the
  // loop returned by itself within a few seconds.
  bool RunUntilTheProgramEnds(std::function<void()> start) {
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&watchdogFired] {
      watchdogFired = true;
      for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
      QCoreApplication::exit(1);
    });
    watchdog.start(10000);
    QTimer::singleShot(0, std::move(start));
    const int code = QApplication::exec();
    watchdog.stop();
    return !watchdogFired && code == 0;
  }

  // Converts, and runs `act` once the parameter dialog is shown.
  bool ConvertAndWhenTheDialogShows(std::function<void()> act) {
    return RunUntilTheProgramEnds([this, act = std::move(act)] {
      When([] { return ShownWindowNamed("ParameterDialog") != nullptr; }, act);
      Menu("mnuChange").trigger();
    });
  }

  RecordingOpener opener;
  ui::qt::QtApp app;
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
