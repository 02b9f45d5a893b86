// The Qt controls, held to the cases the fake ones meet (tests/ui/fake/FakePictureControlTest.cpp).
#include "support/PictureControlCases.h"
#include "ui/qt/QtMainWindow.h"

namespace picture_control_cases {

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, PictureControlCases, ui::qt::QtMainWindow);

}  // namespace picture_control_cases
