#pragma once

#include <memory>
#include <string>

namespace ui {

// What a dialog's window reports to its logic.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;
  // The dialog became the active window coming from another window of this program.
  virtual void OnActivate() = 0;
  // Its OK button, Enter or Esc.
  virtual void OnOk() = 0;
  // The title bar's close button closed it; the logic then disposes of the view.
  virtual void OnClose() = 0;
};

// A dialog's window while the dialog is loaded: geometry in twips, outer size.
class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void KeepOnTop() = 0;
  // Without blocking; shows it where it is and makes it the active window
  // (which reports OnActivate).
  virtual void Show() = 0;
  // Hides it at once and lets it go; it may be reporting one of its own events
  // right now, so it goes when that is safe.
  virtual void Dispose() = 0;
};

struct DisposeDialog {
  void operator()(DialogView* view) const { view->Dispose(); }
};
template <typename View>
using DialogPtr = std::unique_ptr<View, DisposeDialog>;

// Makes a dialog's window when the dialog is loaded.
template <typename View>
class DialogFactory {
 public:
  virtual ~DialogFactory() = default;
  virtual DialogPtr<View> Create(DialogEvents& events) = 0;
};

enum class ParamBox { XStart, XMax, YStart, YMax, DatSamp };
enum class DataTypeOption { Int, Float };

// The parameter dialog's window: its five boxes and the data type options.
class ParameterDialogView : public virtual DialogView {
 public:
  virtual std::string Text(ParamBox box) const = 0;
  virtual void SetText(ParamBox box, const std::string& text) = 0;
  virtual bool Selected(DataTypeOption option) const = 0;
  // Selecting one option clears the other.
  virtual void SetSelected(DataTypeOption option, bool selected) = 0;
  virtual void Hide() = 0;
  virtual bool Shown() const = 0;
};

using ParameterDialogFactory = DialogFactory<ParameterDialogView>;
// The About box has nothing beyond what every dialog has.
using AboutBoxFactory = DialogFactory<DialogView>;

}  // namespace ui
