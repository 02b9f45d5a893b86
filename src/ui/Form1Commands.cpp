/*
 * Handles the about, help and exit commands; help is checked on disk before it is handed to the
 * system's opener, so a missing file and a failed opening get different messages.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/Form1.h"
#include "ui/Form1Texts.h"

namespace ui {

void Form1::OnMnuAboutClick() { form3_.Show(); }

void Form1::OnMnuHelpClick() {
  const std::string path = toolkit_.program.Folder() + "/" + form1_texts::kHelpFileName;
  // With an error code `exists` returns false instead of throwing, so a path that cannot be
  // examined is reported as missing.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    toolkit_.messages.Critical(form1_texts::kHelpMissing + path, form1_texts::kNoticeTitle);
    return;
  }
  if (!toolkit_.opener.Open(path)) {
    toolkit_.messages.Critical(form1_texts::kNoFileHandler + path, form1_texts::kNoticeTitle);
  }
}

void Form1::OnMnuExitClick() {
  // Loops running inside this call stop at their next pass.
  ending_ = true;
  toolkit_.program.ExitNow();
}

}  // namespace ui
