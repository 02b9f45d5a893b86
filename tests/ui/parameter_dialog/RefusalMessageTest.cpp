// What the parameter dialog's message box says for each refusal of a press.
#include <gtest/gtest.h>

#include <string>

#include "ui/parameter_dialog/Texts.h"

namespace {

using digitiser::ConfirmationRefusal;
using digitiser::SettingsBox;
using ui::parameter_dialog_texts::RefusalMessage;

// Kept by hand: a box added to the enumeration must be added here too, or the loop below passes
// over it.
constexpr SettingsBox kEveryBox[] = {SettingsBox::XStart, SettingsBox::XMax, SettingsBox::YStart,
                                     SettingsBox::YMax, SettingsBox::DatSamp};

// Builds the outcome of a refused press; the leading false marks it as not accepted.
digitiser::ConfirmationOutcome Refused(ConfirmationRefusal refusal, SettingsBox box) {
  return {false, refusal, box};
}

TEST(RefusalMessage, NamesTheBoxAndWhatIsWrongWithItsText) {
  // The expected text is the box's label followed by the complaint, so five boxes and three
  // complaints make fifteen rows. The interval has a label without an axis, while the other four
  // name the axis and which end of it.
  const struct {
    ConfirmationRefusal refusal;
    SettingsBox box;
    const char* expected;
  } cases[] = {
      {ConfirmationRefusal::BoxEmpty, SettingsBox::DatSamp, "采样间隔不能为空"},
      {ConfirmationRefusal::BoxNotANumber, SettingsBox::DatSamp, "采样间隔不是有效的数字"},
      {ConfirmationRefusal::BoxOutOfRange, SettingsBox::DatSamp, "采样间隔超出范围"},
      {ConfirmationRefusal::BoxEmpty, SettingsBox::XStart, "X轴起点不能为空"},
      {ConfirmationRefusal::BoxNotANumber, SettingsBox::XStart, "X轴起点不是有效的数字"},
      {ConfirmationRefusal::BoxOutOfRange, SettingsBox::XStart, "X轴起点超出范围"},
      {ConfirmationRefusal::BoxEmpty, SettingsBox::YStart, "Y轴起点不能为空"},
      {ConfirmationRefusal::BoxNotANumber, SettingsBox::YStart, "Y轴起点不是有效的数字"},
      {ConfirmationRefusal::BoxOutOfRange, SettingsBox::YStart, "Y轴起点超出范围"},
      {ConfirmationRefusal::BoxEmpty, SettingsBox::XMax, "X轴终点不能为空"},
      {ConfirmationRefusal::BoxNotANumber, SettingsBox::XMax, "X轴终点不是有效的数字"},
      {ConfirmationRefusal::BoxOutOfRange, SettingsBox::XMax, "X轴终点超出范围"},
      {ConfirmationRefusal::BoxEmpty, SettingsBox::YMax, "Y轴终点不能为空"},
      {ConfirmationRefusal::BoxNotANumber, SettingsBox::YMax, "Y轴终点不是有效的数字"},
      {ConfirmationRefusal::BoxOutOfRange, SettingsBox::YMax, "Y轴终点超出范围"},
  };
  for (const auto& c : cases) {
    // The expected text is also printed on failure, since it tells which row failed.
    EXPECT_EQ(RefusalMessage(Refused(c.refusal, c.box)), c.expected) << c.expected;
  }
}

TEST(RefusalMessage, SaysWhatIsWrongWithTheValuesWhicheverBoxIsNamed) {
  // These refusals concern a value or a pair of values, so their text is fixed and the outcome's
  // box must have no influence on it.
  const struct {
    ConfirmationRefusal refusal;
    const char* expected;
  } cases[] = {
      {ConfirmationRefusal::ZeroInterval, "采样间隔不能为零"},
      {ConfirmationRefusal::IntervalAboveWidth, "采样间隔不能大于区域长度"},
      {ConfirmationRefusal::XEndBeforeStart, "X终点不能小于起点"},
      {ConfirmationRefusal::YEndBeforeStart, "Y终点不能小于起点"},
      {ConfirmationRefusal::None, ""},  // an accepted press shows no box
  };
  for (const auto& c : cases) {
    // Every refusal is tried with each of the five boxes, 25 checks in all, so a message that
    // began to depend on the box would be caught.
    for (SettingsBox box : kEveryBox) {
      EXPECT_EQ(RefusalMessage(Refused(c.refusal, box)), c.expected)
          << c.expected << " box " << static_cast<int>(box);
    }
  }
}

}  // namespace
