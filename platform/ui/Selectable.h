// Base of the widgets a player presses: whether it takes input (its own flag and every canvas group
// above it), and the graphic that shows its state. A widget that cannot be used is drawn at 40 % alpha.
#pragma once

#include "platform/ui/Graphic.h"

namespace twelve {

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // defaults to the first graphic on this object

  // Own flag, enabled, and no canvas group above says otherwise.
  bool IsInteractable() const;
  void Awake() override;
  void LateUpdate() override;

 protected:
  // Tint the state look applies on top of the disabled alpha (the pressed shade, for buttons).
  virtual Color StateTint() const { return Color::White(); }
  Graphic* stateGraphic() const;
};

}  // namespace twelve
