// The frame a dialog is measured and placed with before the window manager has framed it.
#include <gtest/gtest.h>

#include <QMargins>
#include <vector>

#include "ui/qt/WindowTwips.h"

namespace {

TEST(ExpectedFrame, IsTheWindowsOwnOnceKnownElseOneAShownWindowHas) {
  const QMargins openbox(1, 20, 1, 1), other(4, 24, 4, 4), none;
  struct Case {
    QMargins own;
    std::vector<QMargins> shown;
    QMargins expected;
  };
  const Case cases[] = {
      {other, {openbox}, other},         // framed already: its own frame
      {none, {openbox}, openbox},        // not framed yet (X11 before the first showing)
      {none, {none, openbox}, openbox},  // popups and unframed windows tell nothing
      {none, {}, none},                  // no other window shown: no frame known
      {none, {none}, none},              // no window manager
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::qt::ExpectedFrame(c.own, c.shown), c.expected)
        << c.own.top() << " " << c.shown.size();
  }
}

}  // namespace
