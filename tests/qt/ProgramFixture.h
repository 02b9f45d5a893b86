#pragma once

// The whole program, started offscreen, with a stand-in for the desktop's file
// handler and no data file left from an earlier test.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QWidget>

#include "QtTestSupport.h"
#include "RecordingOpener.h"
#include "ui/qt/QtApp.h"
#include "ui/qt/QtPictureArea.h"
#include "ui/qt/QtPictureBox.h"

namespace qt_test {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    QFile::remove(DataFilePath());
    app.Start();
    QApplication::processEvents();
  }
  ~ProgramTest() override {
    EXPECT_FALSE(watchdog.Fired()) << "the program waited for an answer that did not come";
  }

  QAction& Menu(const char* name) {
    QAction* action = MenuAction(app.Window(), name);
    EXPECT_NE(action, nullptr) << name;
    return *action;
  }
  QWidget& PictureArea() { return app.Window().PictureBox().Area(); }

  RecordingOpener opener;
  ui::qt::QtApp app{&opener};
  // The parameter dialog is the one wait that is not modal.
  ModalWatchdog watchdog{[] {
    for (QWidget* dialog : ShownWindowsNamed("ParameterDialog")) dialog->close();
  }};
};

}  // namespace qt_test
