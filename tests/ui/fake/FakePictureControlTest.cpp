// The fake controls behave as the Qt ones do (tests/qt/QtPictureControlTest.cpp).
#include "fake/FakeToolkit.h"
#include "support/PictureControlCases.h"

namespace picture_control_cases {

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, PictureControlCases, fake::FakeMainWindow);

}  // namespace picture_control_cases
