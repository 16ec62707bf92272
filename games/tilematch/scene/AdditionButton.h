// The tile scene's press effect on a button: a click also plays the tile click, and unless the effect is
// NOEFF a press shrinks the button to 0.95 in 0.2 s and a release grows it back to 1 in 0.2 s.
#pragma once

#include "games/common/scene/BaseController.h"
#include "platform/tween/Motion.h"
#include "platform/ui/PointerEvents.h"

namespace twelve::tilematch {

class AdditionButton : public BaseController, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class EffectType { NORMAL = 0, NOEFF = 1 };
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kSeconds = 0.2f;

  EffectType effectType = EffectType::NORMAL;
  // Off where the button's own handler already plays the click, so a press sounds once.
  bool playsClick = true;

  void Awake() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  void ScaleTo(float scale);
  Motion scaling_;
};

}  // namespace twelve::tilematch
