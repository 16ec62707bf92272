// Sizes its own rect to what its layout group (or its layout element) asks for: a scroll list's
// content grows with its items.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace twelve {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  Phase LayoutPhase() const override { return Phase::Size; }
  void ApplyLayout() override;
};

}  // namespace twelve
