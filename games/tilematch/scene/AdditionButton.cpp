// The press effect of the tile scene's buttons (see AdditionButton.h).
#include "games/tilematch/scene/AdditionButton.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Button.h"
#include "shell/SoundController.h"

namespace twelve::tilematch {

void AdditionButton::Awake() {
  Button* button = gameObject()->GetComponent<Button>();
  if (!button) return;
  // The press scale is animated here; the button's own instant one would fight it.
  button->scaleOnPress = false;
  // The flag is read at the click: a scene may set it after this wakes up.
  Ref<AdditionButton> self(this);
  button->onClick.AddListener([self] {
    if (self && self->playsClick && SoundController::Instance) SoundController::Instance->PlaySoundTileClick();
  });
}

void AdditionButton::OnPointerDown(PointerEventData&) {
  if (effectType != EffectType::NOEFF) ScaleTo(kPressedScale);
}

void AdditionButton::OnPointerUp(PointerEventData&) { ScaleTo(1); }

void AdditionButton::ScaleTo(float scale) {
  scaling_.Stop();
  scaling_ = Motions::Scale(transform(), scale, kSeconds).Eased(EaseKind::Linear);
}

}  // namespace twelve::tilematch
