#pragma once

#include <memory>

namespace ui {

// A picture as loaded or pasted, whole; the windows pass it on without looking inside.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace ui
