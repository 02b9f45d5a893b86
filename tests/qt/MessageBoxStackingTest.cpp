// A message box opens above the program's windows that stay on top (the parameter
// dialog, the About box) and takes the focus: below them, the modal box would block
// them unseen and the program would look frozen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "QtTestSupport.h"
#include "ui/qt/QtServices.h"
#include "ui/qt/WindowTwips.h"

namespace {

struct SeenBox {
  bool staysOnTop = false;
  bool active = false;
};

// Answers the next box once it is the active window, or after a second without.
void AnswerNextBox(SeenBox& seen, int triesLeft = 100) {
  qt_test::AnswerNextModal([&seen, triesLeft](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    if (QApplication::activeWindow() != box && triesLeft > 0) {
      AnswerNextBox(seen, triesLeft - 1);
      return;
    }
    seen = {box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            QApplication::activeWindow() == box};
    box->button(QMessageBox::Ok)->click();
  });
}

TEST(MessageBoxStacking, StaysOnTopWhileAWindowOfTheProgramDoesAndIsActive) {
  enum class Other { None, KeptOnTopShown, KeptOnTopHidden, Plain };
  const struct {
    const char* what;
    Other other;
    bool critical;
    bool staysOnTop;
  } cases[] = {
      {"a window kept on top is shown, Critical", Other::KeptOnTopShown, true, true},
      {"a window kept on top is shown, Inform", Other::KeptOnTopShown, false, true},
      {"the window kept on top was closed", Other::KeptOnTopHidden, true, false},
      // Above other programs' windows only while the program's own are.
      {"only a plain window is shown", Other::Plain, true, false},
      {"no other window", Other::None, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> other;
    if (c.other != Other::None) {
      other = std::make_unique<QDialog>();
      other->show();
      if (c.other != Other::Plain) ui::qt::KeepAboveOthers(*other);
      if (c.other == Other::KeptOnTopHidden) other->hide();
      other->activateWindow();
    }
    ui::qt::QtMessageBoxes boxes;
    SeenBox seen;
    AnswerNextBox(seen);
    if (c.critical) {
      boxes.Critical("请先选择颜色", "提示信息");
    } else {
      boxes.Inform("转换完成！", "转换状态");
    }
    EXPECT_EQ(seen.staysOnTop, c.staysOnTop);
    EXPECT_TRUE(seen.active);
  }
}

}  // namespace
