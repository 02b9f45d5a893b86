// Placeholder bodies until the handlers land.
#include "ui/Form1.h"

namespace ui {
void Form1::OnMnuExitClick() {}
void Form1::OnMnuScanClick() {}
void Form1::OnMnuChangeClick() {}
void Form1::OnMnuAboutClick() {}
void Form1::OnMnuHelpClick() {}

Form2::Form2(ParamDialogFactory& factory, ScreenView& screen, MessageBoxes& messages,
             const Program& program, digitiser::ConversionSettings& module1,
             const std::int32_t& regionWidth)
    : factory_(factory),
      screen_(screen),
      messages_(messages),
      program_(program),
      module1_(module1),
      regionWidth_(regionWidth) {}
Form2::~Form2() = default;
float Form2::Width() { return 0; }
float Form2::Height() { return 0; }
void Form2::SetLeft(float) {}
void Form2::SetTop(float) {}
void Form2::Show() {}
void Form2::Close() {}
void Form2::OnActivate() {}
void Form2::OnCmdOkClick() {}
void Form2::OnUnload() {}

Form3::Form3(AboutBoxFactory& factory, ScreenView& screen) : factory_(factory), screen_(screen) {}
Form3::~Form3() = default;
void Form3::Show() {}
void Form3::Close() {}
void Form3::OnActivate() {}
void Form3::OnCmdOkClick() {}
void Form3::OnClosed() {}
}  // namespace ui
