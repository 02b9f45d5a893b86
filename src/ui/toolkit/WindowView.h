#pragma once

#include <string>

namespace ui {

// A top-level window. Geometry in twips (1440 to the inch), outer size: frame and
// menu bar included. The toolkit may round what is set to whole pixels; callers
// read values back rather than remember them.
class WindowView {
 public:
  virtual ~WindowView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
};

}  // namespace ui
