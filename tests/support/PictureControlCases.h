/*
 * Sets places, sizes and visibility on the five picture controls a window hands out and reads them
 * back through the same interface. googletest builds a new fixture, and so a new Window, for each
 * test; the test then walks the list from Controls() and compares a control's four numbers with
 * ExpectPlace after sets that succeed and sets that are refused. The comparison is exact, so a
 * control passes only if it keeps the very float it was given. A new test must also be named in
 * the registration at the end.
 */
#pragma once

// What every ui::PictureControl of a main window does: one table of cases, run
// over the fake controls and over the Qt ones, so the fake cannot drift from
// what it stands in for. A test instantiates it with its MainWindowView type:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Fake, PictureControlCases, fake::FakeMainWindow);
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ui/toolkit/MainWindowView.h"

namespace picture_control_cases {

struct Place {
  float left, top, width, height;
};

template <typename Window>
class PictureControlCases : public ::testing::Test {
 protected:
  // Refers into the fixture's window, so it must not outlive the test that asked for it.
  struct Control {
    const char* name;
    ui::PictureControl& control;
    Place stored;  // where the window's design puts it
  };

  // The controls are fetched through the interface, so Window has to derive from
  // ui::MainWindowView. The stored places repeat the numbers FakeMainWindow is built with; a
  // change to one needs the same change in the other.
  std::vector<Control> Controls() {
    ui::MainWindowView& view = window;
    return {{"shpRec", view.ShpRec(), {200, 120, 137, 105}},
            {"picUp", view.PicUp(), {200, 96, 137, 1}},
            {"picDown", view.PicDown(), {200, 240, 137, 1}},
            {"picLeft", view.PicLeft(), {360, 120, 1, 105}},
            {"picRight", view.PicRight(), {392, 120, 1, 105}}};
  }

  static void ExpectPlace(const ui::PictureControl& control, const Place& place) {
    EXPECT_EQ(control.Left(), place.left);
    EXPECT_EQ(control.Top(), place.top);
    EXPECT_EQ(control.Width(), place.width);
    EXPECT_EQ(control.Height(), place.height);
  }

  // A failed ASSERT_TRUE leaves only this function, not the test that called it, so the remaining
  // values stay unset and the test goes on.
  static void SetPlace(ui::PictureControl& control, const Place& place) {
    ASSERT_TRUE(control.SetLeft(place.left));
    ASSERT_TRUE(control.SetTop(place.top));
    ASSERT_TRUE(control.SetWidth(place.width));
    ASSERT_TRUE(control.SetHeight(place.height));
  }

  Window window;
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kLargest = std::numeric_limits<float>::max();
// The smallest float above zero. Its negative is a size that has to be refused although it would
// vanish in any rounding.
inline constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

TYPED_TEST_SUITE_P(PictureControlCases);

TYPED_TEST_P(PictureControlCases, StartHiddenAtTheirStoredPlaces) {
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    this->ExpectPlace(c.control, c.stored);
    EXPECT_FALSE(c.control.Visible());
  }
}

TYPED_TEST_P(PictureControlCases, RefuseANegativeOrNonFiniteSizeAndKeepTheOldOne) {
  // NaN needs its own check in a control: NaN < 0 is false, so a test for the sign alone would let
  // it through.
  const float refused[] = {-0.5f, -1.0f, -kTiniest, -kLargest, kInfinity, -kInfinity, kNaN};
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    this->SetPlace(c.control, {3, 4, 7.5f, 3.5f});
    for (float value : refused) {
      EXPECT_FALSE(c.control.SetWidth(value)) << value;
      EXPECT_FALSE(c.control.SetHeight(value)) << value;
      // Checked after each pair of refusals, so a control that stores the value first and then
      // reports false is caught.
      this->ExpectPlace(c.control, {3, 4, 7.5f, 3.5f});
    }
  }
}

// Zero is the lowest size allowed; the refusals start right below it.
TYPED_TEST_P(PictureControlCases, AcceptASizeOfZero) {
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.control.SetWidth(0.0f));
    EXPECT_TRUE(c.control.SetHeight(0.0f));
    this->ExpectPlace(c.control, {c.stored.left, c.stored.top, 0, 0});
  }
}

TYPED_TEST_P(PictureControlCases, AcceptEveryFinitePlaceAndRefuseANonFiniteOne) {
  const float accepted[] = {-2.5f, -1.0f, -3.0e9f, 0.0f, 3.0e38f, -kLargest, kTiniest};
  const float refused[] = {kInfinity, -kInfinity, kNaN};
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    for (float value : accepted) {
      EXPECT_TRUE(c.control.SetLeft(value)) << value;
      // Top gets the opposite sign, which tries both ends of the range (-kLargest and kLargest)
      // and shows up a control that mixes up left and top. For 0 this gives -0, which compares
      // equal to 0.
      EXPECT_TRUE(c.control.SetTop(-value)) << value;
      this->ExpectPlace(c.control, {value, -value, c.stored.width, c.stored.height});
    }
    // A known place to fall back on, since the loop above ends with left at kTiniest.
    this->SetPlace(c.control, {-4.5f, 6.5f, 1, 2});
    for (float value : refused) {
      EXPECT_FALSE(c.control.SetLeft(value)) << value;
      EXPECT_FALSE(c.control.SetTop(value)) << value;
      this->ExpectPlace(c.control, {-4.5f, 6.5f, 1, 2});
    }
  }
}

TYPED_TEST_P(PictureControlCases, KeepHalvesAndLargeValuesExactlyAsSet) {
  // 3.0e38 is far beyond any int and 0.001 would round to 0, so a control that keeps whole pixels
  // fails here.
  const Place places[] = {{10.5f, 0.5f, 100.5f, 51.5f},
                          {-3.5f, 2.25f, 0.5f, 1.5f},
                          {3.0e38f, 1.0e10f, kLargest, 0.001f}};
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    for (const Place& place : places) {
      this->SetPlace(c.control, place);
      this->ExpectPlace(c.control, place);
    }
  }
}

// Goes from 1, 2, 3, 4 to 9, 8, 7, 6 one value at a time, and looks at all four after each step.
TYPED_TEST_P(PictureControlCases, ChangeOnlyTheValueThatIsSet) {
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    this->SetPlace(c.control, {1, 2, 3, 4});
    ASSERT_TRUE(c.control.SetLeft(9));
    this->ExpectPlace(c.control, {9, 2, 3, 4});
    ASSERT_TRUE(c.control.SetTop(8));
    this->ExpectPlace(c.control, {9, 8, 3, 4});
    ASSERT_TRUE(c.control.SetWidth(7));
    this->ExpectPlace(c.control, {9, 8, 7, 4});
    ASSERT_TRUE(c.control.SetHeight(6));
    this->ExpectPlace(c.control, {9, 8, 7, 6});
  }
}

TYPED_TEST_P(PictureControlCases, KeepTheirVisibilityWhateverIsSetOrRefused) {
  for (const auto& c : this->Controls()) {
    SCOPED_TRACE(c.name);
    c.control.SetVisible(true);
    EXPECT_TRUE(c.control.Visible());
    // A size of zero and a place off the window leave the control visible as far as Visible()
    // tells.
    this->SetPlace(c.control, {-5, -5, 0, 0});
    EXPECT_FALSE(c.control.SetWidth(-1));
    EXPECT_TRUE(c.control.Visible());
    c.control.SetVisible(false);
    EXPECT_FALSE(c.control.Visible());
    this->SetPlace(c.control, {5, 5, 10, 10});
    EXPECT_FALSE(c.control.Visible());
  }
  // Each control is shown and hidden on its own.
  auto controls = this->Controls();
  // The loop above left the controls hidden, so now only picUp, at index 1, may report itself
  // visible. The controls are told apart by address.
  controls[1].control.SetVisible(true);
  for (const auto& c : controls) EXPECT_EQ(c.control.Visible(), &c.control == &controls[1].control);
}

REGISTER_TYPED_TEST_SUITE_P(PictureControlCases, StartHiddenAtTheirStoredPlaces,
                            RefuseANegativeOrNonFiniteSizeAndKeepTheOldOne, AcceptASizeOfZero,
                            AcceptEveryFinitePlaceAndRefuseANonFiniteOne,
                            KeepHalvesAndLargeValuesExactlyAsSet, ChangeOnlyTheValueThatIsSet,
                            KeepTheirVisibilityWhateverIsSetOrRefused);

}  // namespace picture_control_cases
