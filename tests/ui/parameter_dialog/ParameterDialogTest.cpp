/*
 * Tests the parameter dialog against a fake toolkit, from its loading on first use to its closing.
 * Showing it copies the settings record into the text boxes; pressing OK reads the boxes back,
 * checks them in a fixed order and either stores the values and hides the dialog or shows one
 * message and leaves it open. The tests type into the fake view, fire its events and then compare
 * the record, the messages and the view. The record and the region width are shared with the
 * dialog, so a change made by a test is seen at the next use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "digitiser/ConversionSettings.h"
#include "fake/FakeToolkit.h"
#include "ui/parameter_dialog/ParameterDialog.h"

namespace {

using ui::ParamBox;

constexpr char kIntervalAboveWidth[] = "采样间隔不能大于区域长度";
constexpr char kXEndBeforeStart[] = "X终点不能小于起点";
constexpr char kYEndBeforeStart[] = "Y终点不能小于起点";

// The dialog on its own, with the defaults a conversion of a region 137 by 105
// pixels offers.
class ParameterDialogTest : public ::testing::Test {
 protected:
  // The dialog member is already built when this body runs; that is fine because it reads the
  // record only when it is used.
  ParameterDialogTest() {
    settings.XStart = 0;
    settings.YStart = 0;
    settings.XMax = 137;
    settings.YMax = 105;
    settings.DatSamp = 1;
    settings.IntData = true;
  }

  // Show has to come first, since it creates the view that `last` refers to. The returned
  // reference is dead once the dialog is closed.
  fake::FakeParamDialog& Shown() {
    dialog.Show();
    return *kit.paramDialogs.last;
  }

  // Changes only the box's text, as a user would; the record stays as it is until OK is pressed.
  // The dialog must have been loaded before.
  void Type(ParamBox box, const std::string& text) { kit.paramDialogs.last->texts[box] = text; }

  fake::FakeToolkit kit;
  digitiser::ConversionSettings settings;
  std::int32_t regionWidth = 137;
  // Declared last because it works on the members above: they must be built before it and outlive
  // it.
  ui::ParameterDialog dialog{kit.paramDialogs, kit.screen, kit.messages,
                             kit.program,      settings,   regionWidth};
};

TEST_F(ParameterDialogTest, FirstTouchLoadsItCentredAndOnTop) {
  EXPECT_FALSE(dialog.IsLoaded());
  // Merely asking for the width loads the dialog, without showing it.
  const float width = dialog.Width();
  ASSERT_TRUE(dialog.IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, 1);
  fake::FakeParamDialog& view = *kit.paramDialogs.last;
  EXPECT_EQ(width, 4095.0f);
  // Screen 12000 by 9000 twips; the fake's outer size is 4095 by 2670.
  EXPECT_FLOAT_EQ(view.left, (12000.0f - 4095.0f) / 2.0f);
  EXPECT_FLOAT_EQ(view.top, (9000.0f - 2670.0f) / 2.0f);
  EXPECT_TRUE(view.onTop);
  EXPECT_FALSE(view.shown);

  // Further calls use the loaded dialog. Centring belongs to loading, so the left edge set to 10
  // survives Show.
  dialog.Height();
  dialog.SetLeft(10);
  dialog.Show();
  EXPECT_EQ(kit.paramDialogs.created, 1);
  EXPECT_EQ(view.left, 10);
}

TEST_F(ParameterDialogTest, ShowingFillsTheBoxesFromTheRecord) {
  fake::FakeParamDialog& view = Shown();
  // The boxes come as start and end of X, start and end of Y, then the interval.
  EXPECT_EQ(view.AllTexts(), (std::vector<std::string>{"0", "137", "0", "105", "1"}));
  EXPECT_TRUE(view.optInt);
  EXPECT_FALSE(view.optFloat);
}

TEST_F(ParameterDialogTest, FillsWithTheUsersDecimalSeparatorAndTheFloatOption) {
  kit.program.separator = ",";
  // These fractions are exact in binary, so the text shows no rounding digits.
  settings.XStart = -2.5f;
  settings.YMax = 0.125f;
  settings.IntData = false;
  fake::FakeParamDialog& view = Shown();
  EXPECT_EQ(view.texts[ParamBox::XStart], "-2,5");
  EXPECT_EQ(view.texts[ParamBox::YMax], "0,125");
  EXPECT_FALSE(view.optInt);
  EXPECT_TRUE(view.optFloat);
}

TEST_F(ParameterDialogTest, UntouchedConfirmationStoresTheDefaultsAndHides) {
  fake::FakeParamDialog& view = Shown();
  // Cleared so that a true value afterwards can come only from this press.
  settings.ParamsDone = false;
  view.events.OnOk();
  EXPECT_TRUE(kit.messages.shown.empty());
  EXPECT_TRUE(settings.ParamsDone);
  EXPECT_FALSE(view.shown);
  EXPECT_TRUE(dialog.IsLoaded());
  EXPECT_EQ(settings.XStart, 0);
  EXPECT_EQ(settings.YStart, 0);
  EXPECT_EQ(settings.XMax, 137);
  EXPECT_EQ(settings.YMax, 105);
  EXPECT_EQ(settings.DatSamp, 1);
  EXPECT_TRUE(settings.IntData);
}

TEST_F(ParameterDialogTest, UntouchedFractionsUnderACommaReadBackAsShown) {
  kit.program.separator = ",";
  settings.XStart = 1.5f;
  settings.XMax = 2.75f;
  fake::FakeParamDialog& view = Shown();
  // The boxes hold \"1,5\" and \"2,75\" here, so reading must accept the same separator that
  // filling wrote, or an untouched dialog would be refused.
  view.events.OnOk();
  EXPECT_TRUE(settings.ParamsDone);
  EXPECT_EQ(settings.XStart, 1.5f);
  EXPECT_EQ(settings.XMax, 2.75f);
}

TEST_F(ParameterDialogTest, TheIntervalIsReadRoundedAndTestedAgainstTheRegionWidth) {
  struct Case {
    const char* text;
    bool accepted;
    std::int32_t stored;
  };
  // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. The test uses the rounded value: 137.5
  // becomes 138, which is above the width of 137 and refused, while 137 itself passes.
  const Case cases[] = {
      {"137", true, 137}, {"138", false, 138}, {"2.5", true, 2},
      {"3.5", true, 4},   {"-3", true, -3},    {"137.5", false, 138},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    kit.messages.shown.clear();
    settings.ParamsDone = false;
    // Back to values that differ from the typed 5, 6 and 1, so that a refused round can prove that
    // the record was not touched.
    settings.XStart = 0;
    settings.YStart = 0;
    settings.XMax = 137;
    fake::FakeParamDialog& view = Shown();
    Type(ParamBox::DatSamp, c.text);
    Type(ParamBox::XStart, "5");
    Type(ParamBox::XMax, "6");
    Type(ParamBox::YStart, "1");
    view.events.OnOk();
    // Holds for refused rounds too: the interval is stored before it is compared with the width,
    // so 138 stays in the record.
    EXPECT_EQ(settings.DatSamp, c.stored);
    EXPECT_EQ(settings.ParamsDone, c.accepted);
    EXPECT_EQ(view.shown, !c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(kit.messages.shown.empty());
      EXPECT_EQ(settings.XStart, 5);
      EXPECT_EQ(settings.YStart, 1);
    } else {
      EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal(kIntervalAboveWidth)});
      // The data values are read only after the interval passed.
      EXPECT_EQ(settings.XStart, 0);
      EXPECT_EQ(settings.XMax, 137);
      EXPECT_EQ(settings.YStart, 0);
    }
  }
}

TEST_F(ParameterDialogTest, TheWidthIsReadAtEveryPress) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::DatSamp, "140");
  view.events.OnOk();
  EXPECT_FALSE(settings.ParamsDone);
  // The typed 140 stays in its box after the refusal, and the second press compares it with the
  // new width, where equal is allowed.
  regionWidth = 140;
  view.events.OnOk();
  EXPECT_TRUE(settings.ParamsDone);
}

TEST_F(ParameterDialogTest, BothPairsReversedShowOnlyTheXMessageThenTheY) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XStart, "10");
  Type(ParamBox::XMax, "9");
  Type(ParamBox::YStart, "10");
  Type(ParamBox::YMax, "9");
  view.events.OnOk();
  // X is checked before Y and the first failure ends the press, so the reversed Y pair goes
  // unmentioned until X is right.
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal(kXEndBeforeStart)});
  EXPECT_FALSE(settings.ParamsDone);

  Type(ParamBox::XMax, "10");  // equal passes
  view.events.OnOk();
  // The list of messages grows over the presses, so the first refusal is still in it.
  EXPECT_EQ(kit.messages.shown,
            (fake::Messages{fake::Refusal(kXEndBeforeStart), fake::Refusal(kYEndBeforeStart)}));
  EXPECT_TRUE(view.shown);

  Type(ParamBox::YMax, "10");
  view.events.OnOk();
  EXPECT_EQ(kit.messages.shown.size(), 2u);
  EXPECT_TRUE(settings.ParamsDone);
  EXPECT_FALSE(view.shown);
}

TEST_F(ParameterDialogTest, AFailedPressKeepsIntDataWhateverTheOption) {
  fake::FakeParamDialog& view = Shown();
  view.SetSelected(ui::DataTypeOption::Float, true);
  // An end of -1 lies below the Y start of 0, so the press fails at the last pair. The data type
  // is taken over only after that check has passed.
  Type(ParamBox::YMax, "-1");
  view.events.OnOk();
  EXPECT_TRUE(settings.IntData);
  Type(ParamBox::YMax, "1");
  view.events.OnOk();
  EXPECT_FALSE(settings.IntData);
}

TEST_F(ParameterDialogTest, TextThatIsNoNumberIsRefusedWithAMessage) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XMax, "abc");
  view.events.OnOk();
  EXPECT_EQ(kit.messages.shown, fake::Messages{fake::Refusal("X轴终点不是有效的数字")});
  EXPECT_FALSE(settings.ParamsDone);
  EXPECT_TRUE(view.shown);
}

TEST_F(ParameterDialogTest, ComingBackToTheDialogRefillsTheBoxes) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::XMax, "99");
  view.SetSelected(ui::DataTypeOption::Float, true);
  // Activation fills the boxes from the record again, so typing that was not confirmed is lost.
  view.events.OnActivate();  // back from the main window
  EXPECT_EQ(view.texts[ParamBox::XMax], "137");
  EXPECT_TRUE(view.optInt);
  EXPECT_FALSE(view.optFloat);
}

TEST_F(ParameterDialogTest, ClosingUnloadsAndSetsParamsDoneOnly) {
  // The returned view is left unused on purpose, because closing destroys it.
  Shown();
  settings.ParamsDone = false;
  dialog.Close();
  EXPECT_FALSE(dialog.IsLoaded());
  // Closing counts as done even though no box was read; the other values are those from before.
  EXPECT_TRUE(settings.ParamsDone);
  EXPECT_EQ(settings.XMax, 137);
  EXPECT_TRUE(settings.IntData);

  // The next touch loads it afresh, centred again.
  dialog.Show();
  EXPECT_EQ(kit.paramDialogs.created, 2);
  EXPECT_FLOAT_EQ(kit.paramDialogs.last->left, (12000.0f - 4095.0f) / 2.0f);
  EXPECT_TRUE(kit.paramDialogs.last->onTop);
  EXPECT_TRUE(kit.paramDialogs.last->shown);
}

TEST_F(ParameterDialogTest, ClosingWhatIsNotLoadedDoesNothing) {
  dialog.Close();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(kit.paramDialogs.created, 0);
  // The flag is set by closing a loaded dialog, not by the call as such.
  EXPECT_FALSE(settings.ParamsDone);
}

TEST_F(ParameterDialogTest, TheDialogMayBeClosedWhileItsMessageIsOpen) {
  fake::FakeParamDialog& view = Shown();
  Type(ParamBox::DatSamp, "500");
  // Runs while OnOk is still waiting for its message box, so the view disappears under its own
  // handler. After the message returns, the press must not touch the view any more.
  kit.messages.whileShown = [this] { dialog.OnClose(); };
  view.events.OnOk();  // `view` is gone once this returns
  EXPECT_FALSE(dialog.IsLoaded());
  // Set by the closing, not by the press: 500 is above the width of 137 and was refused.
  EXPECT_TRUE(settings.ParamsDone);
  EXPECT_EQ(kit.messages.shown.size(), 1u);
}

}  // namespace
