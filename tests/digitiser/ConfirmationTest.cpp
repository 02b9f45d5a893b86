/*
 * Presses the parameter dialog's confirmation through `ConfirmSettings` and checks both its
 * outcome and what the press leaves in the settings record. The cases pin one order: the interval
 * is read, refused when zero, stored and compared with the region's width; then XStart, YStart,
 * XMax and YMax are read and stored one by one; then the X pair and the Y pair are compared.
 * IntData and ParamsDone change only when all of that passed. A refused press keeps what it had
 * already stored, so the refusal tests that look for untouched fields start from a record of
 * marked values.
 */
#include <gtest/gtest.h>

#include "digitiser/Confirmation.h"

namespace digitiser {
namespace {

constexpr std::int32_t kRegionWidth = 137;

// The record as a conversion leaves it before the dialog (region 137 x 80).
ConversionSettings Defaults() {
  ConversionSettings settings;
  settings.XMax = 137.0f;
  settings.YMax = 80.0f;
  settings.DatSamp = 1;
  settings.IntData = true;
  return settings;
}

// The texts go start, end, start, end, interval, which is neither the order the boxes are read in
// nor the argument order of `ExpectDataValues`.
ParameterTexts DefaultTexts() { return {"0", "137", "0", "80", "1"}; }

// A record whose every field is marked, to see which ones a press wrote.
ConversionSettings Marked() {
  ConversionSettings settings;
  settings.XStart = -11.0f;
  settings.YStart = -22.0f;
  settings.XMax = -33.0f;
  settings.YMax = -44.0f;
  settings.DatSamp = -55;
  // True because the tests that use this record press with the integer option off: a press that
  // stores the option shows as false.
  settings.IntData = true;
  return settings;
}

// Takes both starts before both ends, the order in which a press fills the record.
void ExpectDataValues(const ConversionSettings& s, float xStart, float yStart, float xMax,
                      float yMax) {
  EXPECT_EQ(s.XStart, xStart);
  EXPECT_EQ(s.YStart, yStart);
  EXPECT_EQ(s.XMax, xMax);
  EXPECT_EQ(s.YMax, yMax);
}

TEST(ConfirmSettings, StoresUntouchedDefaultsAndSetsParamsDone) {
  ConversionSettings settings = Defaults();
  const ConfirmationOutcome outcome =
      ConfirmSettings(settings, DefaultTexts(), true, kRegionWidth, ".");
  EXPECT_TRUE(outcome.accepted);
  EXPECT_EQ(outcome.refusal, ConfirmationRefusal::None);
  ExpectDataValues(settings, 0.0f, 0.0f, 137.0f, 80.0f);
  EXPECT_EQ(settings.DatSamp, 1);
  EXPECT_TRUE(settings.IntData);
  EXPECT_TRUE(settings.ParamsDone);
}

TEST(ConfirmSettings, ReadsTheUsersSeparatorAndSetsIntDataFromTheOptions) {
  ConversionSettings settings = Defaults();
  // X runs from -1.5 to 2.25 and Y from 0.5 to 1e7; the blanks around the interval's 3 are
  // ignored.
  const ParameterTexts texts{"-1,5", "2,25", "0,5", "1E+07", " 3 "};
  ASSERT_TRUE(ConfirmSettings(settings, texts, false, kRegionWidth, ",").accepted);
  ExpectDataValues(settings, -1.5f, 0.5f, 2.25f, 1e7f);
  EXPECT_EQ(settings.DatSamp, 3);
  EXPECT_FALSE(settings.IntData);
}

// The interval is rounded to a whole number with halves going to the even one, so 2.5 gives 2 and
// 3.5 gives 4, and the rounded value is what meets the width of 137. The comparison is signed:
// negative intervals pass, however large their magnitude.
TEST(ConfirmSettings, TestsTheIntervalAgainstTheRegionWidth) {
  const struct {
    const char* interval;
    std::int32_t stored;
    bool accepted;
  } cases[] = {
      {"137", 137, true},  // equal passes
      {"138", 138, false},
      {"2.5", 2, true},
      {"3.5", 4, true},
      {"-3", -3, true},
      {"-2147483648", -2147483647 - 1, true},
      {"137.5", 138, false},  // halfway goes to the even 138
  };
  for (const auto& c : cases) {
    ConversionSettings settings = Marked();
    ParameterTexts texts = DefaultTexts();
    texts.datSamp = c.interval;
    const ConfirmationOutcome outcome = ConfirmSettings(settings, texts, false, kRegionWidth, ".");
    EXPECT_EQ(outcome.accepted, c.accepted) << c.interval;
    // Holds for refused cases too: 138 is already in the record when the width check turns it
    // down.
    EXPECT_EQ(settings.DatSamp, c.stored) << c.interval;
    EXPECT_EQ(settings.ParamsDone, c.accepted) << c.interval;
    EXPECT_EQ(settings.IntData, !c.accepted) << c.interval;  // untouched when refused
    if (!c.accepted) {
      EXPECT_EQ(outcome.refusal, ConfirmationRefusal::IntervalAboveWidth);
      // The width check comes before the first data box is read, so the marks survive.
      ExpectDataValues(settings, -11.0f, -22.0f, -33.0f, -44.0f);
    }
  }
}

TEST(ConfirmSettings, RefusesReversedPairsAfterStoringAllFourValues) {
  const struct {
    ParameterTexts texts;
    ConfirmationRefusal refusal;
  } cases[] = {
      {{"5", "4", "0", "1", "1"}, ConfirmationRefusal::XEndBeforeStart},
      {{"0", "1", "5", "4", "1"}, ConfirmationRefusal::YEndBeforeStart},
      // only the first check speaks
      {{"5", "4", "5", "4", "1"}, ConfirmationRefusal::XEndBeforeStart},
  };
  for (const auto& c : cases) {
    ConversionSettings settings = Marked();
    const ConfirmationOutcome outcome =
        ConfirmSettings(settings, c.texts, false, kRegionWidth, ".");
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(settings.DatSamp, 1);
    EXPECT_EQ(settings.XStart, std::stof(c.texts.xStart));
    // YMax is the last box read. Finding it stored even where the X pair is reversed shows that no
    // pair is compared until all four are in.
    EXPECT_EQ(settings.YMax, std::stof(c.texts.yMax));
    EXPECT_FALSE(settings.ParamsDone);
    EXPECT_TRUE(settings.IntData);
  }
}

// Only an end below its start is refused. The X texts differ by 1e-11, far less than the gap
// between neighbouring floats at 0.1, so both become the same float.
TEST(ConfirmSettings, LetsEqualEndsAndStartsPass) {
  ConversionSettings settings = Defaults();
  // Two texts of the same float count as equal.
  const ParameterTexts texts{"0.1", "0.10000000001", "7", "7", "1"};
  EXPECT_TRUE(ConfirmSettings(settings, texts, true, kRegionWidth, ".").accepted);
}

TEST(ConfirmSettings, SucceedsAfterAFailedPressOnceThePairIsCorrected) {
  ConversionSettings settings = Defaults();
  // This press leaves XStart 9 and XMax 1 behind; the next one must overwrite them and not be
  // judged by them.
  ASSERT_FALSE(
      ConfirmSettings(settings, {"9", "1", "0", "1", "1"}, true, kRegionWidth, ".").accepted);
  ASSERT_TRUE(
      ConfirmSettings(settings, {"0", "9", "0", "1", "2"}, true, kRegionWidth, ".").accepted);
  ExpectDataValues(settings, 0.0f, 0.0f, 9.0f, 1.0f);
  EXPECT_EQ(settings.DatSamp, 2);
}

// Zero is tested after rounding: 0.4 and -0.5 both become 0. With "." as separator "0,0" is no
// number at all, so it gets the other refusal.
TEST(ConfirmSettings, RefusesAnIntervalOfZeroBeforeStoringIt) {
  for (const char* interval : {"0", "0.4", "-0.5", "0,0"}) {
    ConversionSettings settings = Marked();
    ParameterTexts texts = DefaultTexts();
    texts.datSamp = interval;
    const ConfirmationOutcome outcome = ConfirmSettings(settings, texts, false, kRegionWidth, ".");
    EXPECT_FALSE(outcome.accepted) << interval;
    // The `std::string` makes this compare characters; two `const char*` would compare addresses.
    EXPECT_EQ(outcome.refusal, interval == std::string("0,0") ? ConfirmationRefusal::BoxNotANumber
                                                              : ConfirmationRefusal::ZeroInterval);
    EXPECT_EQ(outcome.box, SettingsBox::DatSamp);
    EXPECT_EQ(settings.DatSamp, -55) << interval;
    ExpectDataValues(settings, -11.0f, -22.0f, -33.0f, -44.0f);
    EXPECT_FALSE(settings.ParamsDone);
  }
}

// Which box holds the bad text, and what the record looks like after the press.
struct BadBoxCase {
  std::string ParameterTexts::*box;
  const char* text;
  ConfirmationRefusal refusal;
  SettingsBox named;
  // -1 means that not even the interval was stored, since it is read before the data boxes.
  int boxesStored;  // the data boxes read before it, in the order XStart, YStart, XMax, YMax
};

TEST(ConfirmSettings, RefusesABoxWithoutANumberOfItsTypeAndStopsReading) {
  using Refusal = ConfirmationRefusal;
  // 3000000000 is a number but exceeds the 32-bit maximum 2147483647, and 1e39 exceeds the largest
  // float, about 3.4e38. Both count as out of range, unlike text that doesn't parse.
  const BadBoxCase cases[] = {
      {&ParameterTexts::datSamp, "", Refusal::BoxEmpty, SettingsBox::DatSamp, -1},
      {&ParameterTexts::datSamp, "abc", Refusal::BoxNotANumber, SettingsBox::DatSamp, -1},
      {&ParameterTexts::datSamp, "3000000000", Refusal::BoxOutOfRange, SettingsBox::DatSamp, -1},
      {&ParameterTexts::xStart, " ", Refusal::BoxEmpty, SettingsBox::XStart, 0},
      {&ParameterTexts::xStart, "1.2.3", Refusal::BoxNotANumber, SettingsBox::XStart, 0},
      {&ParameterTexts::yStart, "nan", Refusal::BoxNotANumber, SettingsBox::YStart, 1},
      {&ParameterTexts::xMax, "1e39", Refusal::BoxOutOfRange, SettingsBox::XMax, 2},
      {&ParameterTexts::xMax, "", Refusal::BoxEmpty, SettingsBox::XMax, 2},
      {&ParameterTexts::yMax, "-1e40", Refusal::BoxOutOfRange, SettingsBox::YMax, 3},
      {&ParameterTexts::yMax, "7 8", Refusal::BoxNotANumber, SettingsBox::YMax, 3},
  };
  const float marked[] = {-11.0f, -22.0f, -33.0f, -44.0f};
  const float typed[] = {1.0f, 2.0f, 3.0f, 4.0f};
  for (const BadBoxCase& c : cases) {
    ConversionSettings settings = Marked();
    // In reading order the data boxes hold 1, 2, 3, 4, matching `typed`; the row's bad text then
    // replaces one of the five.
    ParameterTexts texts{"1", "3", "2", "4", "5"};
    texts.*c.box = c.text;
    const ConfirmationOutcome outcome = ConfirmSettings(settings, texts, false, kRegionWidth, ".");
    EXPECT_FALSE(outcome.accepted) << c.text;
    EXPECT_EQ(outcome.refusal, c.refusal) << c.text;
    EXPECT_EQ(outcome.box, c.named) << c.text;
    EXPECT_EQ(settings.DatSamp, c.boxesStored < 0 ? -55 : 5) << c.text;
    const float* fields[] = {&settings.XStart, &settings.YStart, &settings.XMax, &settings.YMax};
    for (int i = 0; i < 4; ++i) {
      // With "1e39" in XMax two boxes were stored: XStart is 1 and YStart 2, while XMax stays -33
      // and YMax -44.
      EXPECT_EQ(*fields[i], i < c.boxesStored ? typed[i] : marked[i]) << c.text << " " << i;
    }
    EXPECT_FALSE(settings.ParamsDone);
    EXPECT_TRUE(settings.IntData);
  }
}

}  // namespace
}  // namespace digitiser
