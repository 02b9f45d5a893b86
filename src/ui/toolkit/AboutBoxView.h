#pragma once

#include <memory>

namespace ui {

class AboutBoxEvents {
 public:
  virtual ~AboutBoxEvents() = default;
  // The box became the active window coming from another window of this program.
  virtual void OnActivate() = 0;
  // `cmdOK`, Enter or Esc.
  virtual void OnOk() = 0;
  // The title bar's close button closed it; the logic then destroys the view.
  virtual void OnClosed() = 0;
};

// `AboutBox`'s window, loaded: geometry in twips, outer size.
class AboutBoxView {
 public:
  virtual ~AboutBoxView() = default;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void KeepOnTop() = 0;
  // Without blocking; shows it where it is and makes it the active window.
  virtual void Show() = 0;
};

// A view may be destroyed from inside one of its own event reports.
class AboutBoxFactory {
 public:
  virtual ~AboutBoxFactory() = default;
  virtual std::unique_ptr<AboutBoxView> Create(AboutBoxEvents& events) = 0;
};

}  // namespace ui
