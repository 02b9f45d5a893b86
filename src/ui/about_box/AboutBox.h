#pragma once

#include <memory>

#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Services.h"

namespace ui {

// The About box: one window object for the run, loaded by the About command and
// unloaded when it closes.
class AboutBox : public DialogEvents {
 public:
  AboutBox(AboutBoxFactory& factory, ScreenView& screen);
  ~AboutBox() override;

  bool IsLoaded() const { return view_ != nullptr; }

  // Loads it where it is not loaded (its Load centres it), shows it and makes it active.
  void Show();
  // Closes it where it is loaded; does nothing otherwise.
  void Close();

  void OnActivate() override;
  void OnOk() override;
  void OnClose() override;

 private:
  void Load();

  AboutBoxFactory& factory_;
  ScreenView& screen_;
  DialogPtr<DialogView> view_;
};

}  // namespace ui
