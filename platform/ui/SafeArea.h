// Fits its rect to the screen's safe area (clear of notches and system bars). Place it directly under
// a root canvas; its children then lay out inside the safe area.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace twelve {

class RectTransform;

class SafeArea : public Component, public ILayoutController {
 public:
  Phase LayoutPhase() const override { return Phase::Fit; }
  void ApplyLayout() override;
  void Awake() override { ApplyLayout(); }

  // Anchors `rect` to the safe area's fraction of the screen, filling it exactly.
  static void Fit(RectTransform* rect);
};

}  // namespace twelve
