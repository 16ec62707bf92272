// The tutorial's hand (see Hand.h).
#include "games/tilematch/scene/Hand.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"

namespace twelve::tilematch {

// Animates the hand by a tap loop, alone or after a move. Both ways in start with ResetHand, so an
// old move or loop never runs beside the new one.
void Hand::ResetHand() {
  Motions::StopAll(gameObject());
  StopAllCoroutines();
  if (ImageHand) ImageHand->sprite = SpNormal;
}

void Hand::StartClick() {
  ResetHand();
  // No loop starts on an inactive object; show the hand first.
  if (gameObject()->activeInHierarchy()) sequence_ = StartCoroutine(ClickLoop());
}

Routine Hand::ClickLoop() {
  for (;;) {
    if (ImageHand) ImageHand->sprite = SpClick;
    co_await WaitForSeconds{0.18};
    if (ImageHand) ImageHand->sprite = SpNormal;
    co_await WaitForSeconds{0.4};
  }
}

void Hand::MoveTo(Vec3 world) {
  ResetHand();
  Ref<Hand> self(this);
  Motions::Move(transform(), world, 0.3f).WhenDone([self] {
    if (self) self->StartClick();
  });
}

}  // namespace twelve::tilematch
