// Fits its rect to the screen's safe area (clear of notches and system bars). Place it directly under
// a root canvas; its children then lay out inside the safe area.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace twelve {

class SafeArea : public Component, public ILayoutController {
 public:
  Phase LayoutPhase() const override { return Phase::Fit; }
  void ApplyLayout() override;
  void Awake() override { ApplyLayout(); }
};

}  // namespace twelve
