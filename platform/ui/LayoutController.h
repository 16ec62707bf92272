// Components that set rects during the canvas's layout pass: first safe areas (top-down), then size
// fitters (bottom-up, so a parent sees its children's sizes), then layout groups (top-down).
#pragma once

namespace twelve {

class ILayoutController {
 public:
  enum class Phase { Fit = 0, Size = 1, Arrange = 2 };
  virtual ~ILayoutController() = default;
  virtual Phase LayoutPhase() const = 0;
  virtual void ApplyLayout() = 0;
};

}  // namespace twelve
