// Every line of the About box shows whole at the program's fonts.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "QtDialogViewFixture.h"
#include "ui/qt/QtAboutBox.h"

namespace {

using AboutBoxTextsFit = qt_test::DialogViewTest<ui::qt::QtAboutBox, ui::DialogView>;

// The room a label's text has, less one average character so it does not touch what follows.
int TextRoom(const QLabel& label, int rightLimit) {
  return rightLimit - label.x() - QFontMetrics(label.font()).averageCharWidth();
}

int TextWidth(const QLabel& label) {
  return QFontMetrics(label.font()).horizontalAdvance(label.text());
}

TEST_F(AboutBoxTextsFit, EveryLineEndsInsideItsLabel) {
  for (const char* name : {"Label1", "Label2", "Label3"}) {
    const auto& label = Child<QLabel>(name);
    EXPECT_LE(TextWidth(label), TextRoom(label, label.geometry().right() + 1)) << name;
    // The ink, not the line spacing: the label centres its one line.
    EXPECT_LE(QFontMetrics(label.font()).tightBoundingRect(label.text()).height(), label.height())
        << name;
  }
}

TEST_F(AboutBoxTextsFit, TheCopyrightLineEndsBeforeTheOkButtonThatCoversItsEnd) {
  const auto& copyright = Child<QLabel>("Label2");
  const auto& ok = Child<QPushButton>("cmdOK");
  ASSERT_TRUE(copyright.geometry().intersects(ok.geometry()));
  EXPECT_LE(TextWidth(copyright), TextRoom(copyright, ok.x()));
}

}  // namespace
