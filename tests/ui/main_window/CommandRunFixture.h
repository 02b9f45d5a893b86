#pragma once

// The command tests' fixture is now the main window's harness, loaded; `form` is
// the window itself (`form.`), and a test that needs another program folder sets
// kit.program.folder or spoils `folder`.
#include "MainWindowHarness.h"

namespace command_run_test {

using main_window_test::kCurve;
using CommandRun = main_window_test::LoadedMainWindow;

}  // namespace command_run_test
