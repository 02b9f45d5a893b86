// Placeholder bodies until the handlers land.
#include "ui/Form1.h"

namespace ui {}  // namespace ui
