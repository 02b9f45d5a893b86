/*
 * Handles the About, Help and Exit commands; Help checks that its file exists before opening it,
 * so a missing file and a failed open get different messages.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/main_window/MainWindow.h"
#include "ui/main_window/Texts.h"

namespace ui {

void MainWindow::OnAbout() { aboutBox_.Show(); }

void MainWindow::OnHelp() {
  const std::string path = toolkit_.program.Folder() + "/" + main_window_texts::kHelpFileName;
  std::error_code error;
  // With the error code, a check that fails yields false instead of throwing, and is reported as a
  // missing file.
  if (!std::filesystem::exists(path, error)) {
    toolkit_.messages.Critical(main_window_texts::kHelpMissing + path, common_texts::kNoticeTitle);
    return;
  }
  if (!toolkit_.opener.Open(path)) {
    toolkit_.messages.Critical(main_window_texts::kNoFileHandler + path,
                               common_texts::kNoticeTitle);
  }
}

void MainWindow::OnExit() {
  // Loops running inside this call stop at their next pass.
  ending_ = true;
  toolkit_.program.ExitNow();
}

}  // namespace ui
