/*
 * Drives the parameter dialog's logic through a fake view and checks what reaches the shared
 * settings record. Showing the dialog loads the view if needed and fills its boxes from the
 * record; a test then types into the boxes and fires the OK event. OK reads and stores the
 * interval first and compares it with the region width, then tests the X pair, then the Y pair,
 * and stops with one message at the first failure. Success sets ParamsDone and hides the view but
 * keeps it loaded, whereas closing destroys the view and sets ParamsDone without reading the
 * boxes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "ui/Form2.h"

namespace {

using ui::ParamBox;

// These texts are compared in full, so a change of wording in the dialog has to be made here too.
constexpr char kNoticeTitle[] = "提示信息";
constexpr char kIntervalAboveWidth[] = "采样间隔不能大于区域长度";
constexpr char kXEndBeforeStart[] = "X终点不能小于起点";
constexpr char kYEndBeforeStart[] = "Y终点不能小于起点";

// The dialog on its own, with the defaults a conversion of a region 137 by 105
// pixels offers.
class Form2Test : public ::testing::Test {
 protected:
  Form2Test() {
    module1.XStart = 0;
    module1.YStart = 0;
    module1.XMax = 137;
    module1.YMax = 105;
    module1.DatSamp = 1;
    module1.IntData = true;
  }

  // Showing refills the boxes from the record, so a test sets the record before this call and
  // types after it. The reference holds until the dialog unloads.
  fake::FakeParamDialog& Shown() {
    dialog.Show();
    return *kit.paramDialogs.last;
  }

  // Needs a loaded view, since the factory's pointer is null before the first one. It changes just
  // the box; the record follows when OK is pressed.
  void Type(ParamBox box, const std::string& text) { kit.paramDialogs.last->texts[box] = text; }

  fake::FakeToolkit kit;
  digitiser::ConversionSettings module1;
  // The dialog sees later changes of this variable. It stands before the dialog because members
  // are initialised in the order of their declaration.
  std::int32_t regionWidth = 137;
  ui::Form2 dialog{kit.paramDialogs, kit.screen, kit.messages, kit.program, module1, regionWidth};
};

TEST_F(Form2Test, FirstTouchLoadsItCentredAndOnTop) {
  EXPECT_FALSE(dialog.IsLoaded());
  // Reading the width is itself the touch that creates the view.
  const float width = dialog.Width();
  ASSERT_TRUE(dialog.IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, 1);
  fake::FakeParamDialog& view = *kit.paramDialogs.last;
  EXPECT_EQ(width, view.Width());
  // Screen 12000 by 9000 twips; the fake's outer size is 4095 by 2670.
  EXPECT_FLOAT_EQ(view.left, (12000.0f - 4095.0f) / 2.0f);
  EXPECT_FLOAT_EQ(view.top, (9000.0f - 2670.0f) / 2.0f);
  EXPECT_TRUE(view.onTop);
  EXPECT_FALSE(view.shown);

  // Further touches use the same view, and Show does not centre it again: the left edge of 10
  // survives.
  dialog.Height();
  dialog.SetLeft(10);
  dialog.Show();
  EXPECT_EQ(kit.paramDialogs.created, 1);
  EXPECT_EQ(view.left, 10);
}

TEST_F(Form2Test, ShowingFillsTheBoxesFromTheRecord) {
  fake::FakeParamDialog& view = Shown();
  EXPECT_EQ(view.texts[ParamBox::XStart], "0");
  EXPECT_EQ(view.texts[ParamBox::YStart], "0");
  EXPECT_EQ(view.texts[ParamBox::XMax], "137");
  EXPECT_EQ(view.texts[ParamBox::YMax], "105");
  EXPECT_EQ(view.texts[ParamBox::DatSamp], "1");
  EXPECT_TRUE(view.optInt);
  EXPECT_FALSE(view.optFloat);
}

TEST_F(Form2Test, FillsWithTheUsersDecimalSeparatorAndTheFloatOption) {
  kit.program.separator = ",";
  // Both fractions are exact in binary, so the expected texts need no rounding.
  module1.XStart = -2.5f;
  module1.YMax = 0.125f;
  module1.IntData = false;
  fake::FakeParamDialog& view = Shown();
  EXPECT_EQ(view.texts[ParamBox::XStart], "-2,5");
  EXPECT_EQ(view.texts[ParamBox::YMax], "0,125");
  EXPECT_FALSE(view.optInt);
  EXPECT_TRUE(view.optFloat);
}

TEST_F(Form2Test, UntouchedConfirmationStoresTheDefaultsAndHides) {
  fake::FakeParamDialog& view = Shown();
  module1.ParamsDone = false;
  view.events.OnCmdOkClick();
  EXPECT_TRUE(kit.messages.shown.empty());
  EXPECT_TRUE(module1.ParamsDone);
  EXPECT_FALSE(view.shown);
  EXPECT_TRUE(dialog.IsLoaded());
  EXPECT_EQ(module1.XStart, 0);
  EXPECT_EQ(module1.YStart, 0);
  EXPECT_EQ(module1.XMax, 137);
  EXPECT_EQ(module1.YMax, 105);
  EXPECT_EQ(module1.DatSamp, 1);
  EXPECT_TRUE(module1.IntData);
}

// The boxes hold "1,5" and "2,75" here, so reading them back needs the same separator that wrote
// them.
TEST_F(Form2Test, UntouchedFractionsUnderACommaReadBackAsShown) {
  kit.program.separator = ",";
  module1.XStart = 1.5f;
  module1.XMax = 2.75f;
  fake::FakeParamDialog& view = Shown();
  view.events.OnCmdOkClick();
  EXPECT_TRUE(module1.ParamsDone);
  EXPECT_EQ(module1.XStart, 1.5f);
  EXPECT_EQ(module1.XMax, 2.75f);
}

// Halves round to even before the comparison: 2.5 is stored as 2, 3.5 as 4, and 137.5 becomes 138,
// which is above the width of 137 and refused. The rounded interval is stored even when it is
// refused.
TEST_F(Form2Test, TheIntervalIsReadRoundedAndTestedAgainstTheRegionWidth) {
  struct Case {
    const char* text;
    bool accepted;
    std::int32_t stored;
  };
  const Case cases[] = {
      {"137", true, 137}, {"138", false, 138}, {"2.5", true, 2},
      {"3.5", true, 4},   {"-3", true, -3},    {"137.5", false, 138},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    kit.messages.shown.clear();
    module1.ParamsDone = false;
    // An accepted case leaves 5, 1 and 6 in the record, so the values are put back before the next
    // case checks that a refusal left them alone.
    module1.XStart = 0;
    module1.YStart = 0;
    module1.XMax = 137;
    fake::FakeParamDialog& view = Shown();
    Type(ParamBox::DatSamp, c.text);
    // The X and Y pairs are in order, so the interval alone decides whether the press succeeds.
    Type(ParamBox::XStart, "5");
    Type(ParamBox::XMax, "6");
    Type(ParamBox::YStart, "1");
    view.events.OnCmdOkClick();
    EXPECT_EQ(module1.DatSamp, c.stored);
    EXPECT_EQ(module1.ParamsDone, c.accepted);
    EXPECT_EQ(view.shown, !c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(kit.messages.shown.empty());
      EXPECT_EQ(module1.XStart, 5);
      EXPECT_EQ(module1.YStart, 1);
    } else {
      ASSERT_EQ(kit.messages.shown.size(), 1u);
      EXPECT_TRUE(kit.messages.shown[0].critical);
      EXPECT_EQ(kit.messages.shown[0].text, kIntervalAboveWidth);
      EXPECT_EQ(kit.messages.shown[0].title, kNoticeTitle);
      // The data values are read only after the interval passed.
      EXPECT_EQ(module1.XStart, 0);
      EXPECT_EQ(module1.XMax, 137);
      EXPECT_EQ(module1.YStart, 0);
    }
  }
}

// 140 is refused against 137 and passes against 140, since equality is allowed. The typed text
// survives the refusal, so the second press needs no new input.
TEST_F(Form2Test, TheWidthIsReadAtEveryPress) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::DatSamp, "140");
  view.events.OnCmdOkClick();
  EXPECT_FALSE(module1.ParamsDone);
  regionWidth = 140;
  view.events.OnCmdOkClick();
  EXPECT_TRUE(module1.ParamsDone);
}

// The X test ends the press before the Y pair is compared, so each press gives at most one
// message.
TEST_F(Form2Test, BothPairsReversedShowOnlyTheXMessageThenTheY) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XStart, "10");
  Type(ParamBox::XMax, "9");
  Type(ParamBox::YStart, "10");
  Type(ParamBox::YMax, "9");
  view.events.OnCmdOkClick();
  ASSERT_EQ(kit.messages.shown.size(), 1u);
  EXPECT_EQ(kit.messages.shown[0].text, kXEndBeforeStart);
  EXPECT_FALSE(module1.ParamsDone);

  Type(ParamBox::XMax, "10");  // equal passes
  view.events.OnCmdOkClick();
  ASSERT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_EQ(kit.messages.shown[1].text, kYEndBeforeStart);
  EXPECT_EQ(kit.messages.shown[1].title, kNoticeTitle);
  EXPECT_TRUE(view.shown);

  Type(ParamBox::YMax, "10");
  view.events.OnCmdOkClick();
  EXPECT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_TRUE(module1.ParamsDone);
  EXPECT_FALSE(view.shown);
}

// With YMax at -1 below YStart at 0 the press fails before the option is stored; the next press,
// with 1, stores it.
TEST_F(Form2Test, AFailedPressKeepsIntDataWhateverTheOption) {
  fake::FakeParamDialog& view = Shown();
  view.SetSelected(ui::DataTypeOption::Float, true);
  Type(ParamBox::YMax, "-1");
  view.events.OnCmdOkClick();
  EXPECT_TRUE(module1.IntData);
  Type(ParamBox::YMax, "1");
  view.events.OnCmdOkClick();
  EXPECT_FALSE(module1.IntData);
}

// The wording of this message is left open; it just must not be empty.
TEST_F(Form2Test, TextThatIsNoNumberIsRefusedWithAMessage) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XMax, "abc");
  view.events.OnCmdOkClick();
  ASSERT_EQ(kit.messages.shown.size(), 1u);
  EXPECT_TRUE(kit.messages.shown[0].critical);
  EXPECT_EQ(kit.messages.shown[0].title, kNoticeTitle);
  EXPECT_FALSE(kit.messages.shown[0].text.empty());
  EXPECT_FALSE(module1.ParamsDone);
  EXPECT_TRUE(view.shown);
}

// Activation writes the record over unconfirmed input, so the typed 99 and the chosen option are
// lost.
TEST_F(Form2Test, ComingBackToTheDialogRefillsTheBoxes) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XMax, "99");
  view.SetSelected(ui::DataTypeOption::Float, true);
  view.events.OnActivate();  // back from the main window
  EXPECT_EQ(view.texts[ParamBox::XMax], "137");
  EXPECT_TRUE(view.optInt);
  EXPECT_FALSE(view.optFloat);
}

TEST_F(Form2Test, ClosingUnloadsAndSetsParamsDoneOnly) {
  Shown();
  // Cleared first, so that the true value below can come only from the closing.
  module1.ParamsDone = false;
  dialog.Close();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(module1.ParamsDone);
  EXPECT_EQ(module1.XMax, 137);
  EXPECT_TRUE(module1.IntData);

  // The next touch loads it afresh, centred again.
  dialog.Show();
  EXPECT_EQ(kit.paramDialogs.created, 2);
  EXPECT_FLOAT_EQ(kit.paramDialogs.last->left, (12000.0f - 4095.0f) / 2.0f);
  EXPECT_TRUE(kit.paramDialogs.last->onTop);
  EXPECT_TRUE(kit.paramDialogs.last->shown);
}

// ParamsDone staying false shows that the unload handling did not run either.
TEST_F(Form2Test, ClosingWhatIsNotLoadedDoesNothing) {
  dialog.Close();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, 0);
  EXPECT_FALSE(module1.ParamsDone);
}

// The message callback unloads the dialog while its OK handler is still running. After the message
// returns, the handler must not use the view again, and the checks below go through the dialog for
// the same reason.
TEST_F(Form2Test, TheDialogMayBeClosedWhileItsMessageIsOpen) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::DatSamp, "500");
  kit.messages.whileShown = [this] { dialog.OnUnload(); };
  view.events.OnCmdOkClick();  // `view` is gone once this returns
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(module1.ParamsDone);
  EXPECT_EQ(kit.messages.shown.size(), 1u);
}

}  // namespace
