// A message box is wide enough for its whole title beside the title bar's buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "QtTestSupport.h"
#include "ui/qt/QtServices.h"

namespace {

TEST(MessageBoxTitle, ABoxWithAShortTextIsWideEnoughForItsTitle) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(QString::fromUtf8("图像大小"));
  // Room for the icon and three buttons of a title bar, at least 24 pixels each.
  constexpr int kButtons = 4 * 24;
  int shownWidth = 0;
  qt_test::AnswerNextModal([&](QWidget& modal) {
    shownWidth = modal.width();
    qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok)->click();
  });
  ui::qt::QtMessageBoxes().Inform("长：1 宽：1", "图像大小");
  EXPECT_GE(shownWidth, titleWidth + kButtons);
}

}  // namespace
