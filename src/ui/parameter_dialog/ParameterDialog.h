#pragma once

#include <cstdint>
#include <memory>

#include "digitiser/ConversionSettings.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Services.h"

namespace ui {

// The parameter dialog: one window object for the run. Touching it while it is
// not loaded loads it (and runs its Load); closing it unloads it.
class ParameterDialog : public DialogEvents {
 public:
  ParameterDialog(ParameterDialogFactory& factory, ScreenView& screen, MessageBoxes& messages,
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
  void OnClose() override;

 private:
  ParameterDialogView& Touch();
  void Load();

  ParameterDialogFactory& factory_;
  ScreenView& screen_;
  MessageBoxes& messages_;
  const Program& program_;
  digitiser::ConversionSettings& settings_;
  const std::int32_t& regionWidth_;
  DialogPtr<ParameterDialogView> view_;
};

}  // namespace ui
