#pragma once

#include <cstdint>
#include <memory>

#include "digitiser/ConversionSettings.h"
#include "ui/toolkit/MessageBoxes.h"
#include "ui/toolkit/ParamDialogView.h"
#include "ui/toolkit/Program.h"
#include "ui/toolkit/ScreenView.h"

namespace ui {

// The parameter dialog: one window object for the run. Touching it while it is
// not loaded loads it (and runs its Load); closing it unloads it.
class Form2 : public ParamDialogEvents {
 public:
  Form2(ParamDialogFactory& factory, ScreenView& screen, MessageBoxes& messages,
        const Program& program, digitiser::ConversionSettings& module1,
        const std::int32_t& regionWidth);
  ~Form2() override;

  bool IsLoaded() const { return view_ != nullptr; }

  // Each of these loads the dialog first where it is not loaded.
  float Width();
  float Height();
  void SetLeft(float twips);
  void SetTop(float twips);
  void Show();

  // Closes it where it is loaded (running its Unload); does nothing otherwise.
  void Close();

  void OnActivate() override;
  void OnCmdOkClick() override;
  void OnUnload() override;

 private:
  ParamDialogView& Touch();
  void Load();

  ParamDialogFactory& factory_;
  ScreenView& screen_;
  MessageBoxes& messages_;
  const Program& program_;
  digitiser::ConversionSettings& module1_;
  const std::int32_t& regionWidth_;
  std::unique_ptr<ParamDialogView> view_;
};

}  // namespace ui
