#pragma once

#include <memory>
#include <string>

namespace ui {

enum class ParamBox { XStart, XMax, YStart, YMax, DatSamp };
enum class DataTypeOption { Int, Float };

// What the parameter dialog's window reports to its logic.
class ParamDialogEvents {
 public:
  virtual ~ParamDialogEvents() = default;
  // The dialog became the active window coming from another window of this program.
  virtual void OnActivate() = 0;
  // `cmdOK`, Enter or Esc.
  virtual void OnOk() = 0;
  // The user closed the dialog; the logic then destroys the view.
  virtual void OnUnload() = 0;
};

// `ParameterDialog`'s window, loaded: geometry in twips, outer size.
class ParamDialogView {
 public:
  virtual ~ParamDialogView() = default;
  virtual std::string Text(ParamBox box) const = 0;
  virtual void SetText(ParamBox box, const std::string& text) = 0;
  virtual bool Selected(DataTypeOption option) const = 0;
  // Selecting one option clears the other.
  virtual void SetSelected(DataTypeOption option, bool selected) = 0;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void KeepOnTop() = 0;
  // Without blocking; makes it the active window (which reports OnActivate).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Shown() const = 0;
};

// Makes the window when the dialog is loaded. A view may be destroyed from
// inside one of its own event reports.
class ParamDialogFactory {
 public:
  virtual ~ParamDialogFactory() = default;
  virtual std::unique_ptr<ParamDialogView> Create(ParamDialogEvents& events) = 0;
};

}  // namespace ui
