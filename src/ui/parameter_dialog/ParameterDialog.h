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
class ParameterDialog : public ParamDialogEvents {
 public:
  ParameterDialog(ParamDialogFactory& factory, ScreenView& screen, MessageBoxes& messages,
        const Program& program, digitiser::ConversionSettings& settings,
        const std::int32_t& regionWidth);
  ~ParameterDialog() override;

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
  void OnOk() override;
  void OnUnload() override;

 private:
  ParamDialogView& Touch();
  void Load();

  ParamDialogFactory& factory_;
  ScreenView& screen_;
  MessageBoxes& messages_;
  const Program& program_;
  digitiser::ConversionSettings& settings_;
  const std::int32_t& regionWidth_;
  std::unique_ptr<ParamDialogView> view_;
};

}  // namespace ui
