// The timed self-destroy (see AutoDestroy.h).
#include "games/tilematch/scene/AutoDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve::tilematch {

void AutoDestroy::Update() {
  lifeTimer_ += Time::deltaTime();
  if (lifeTimer_ >= DestructionTime) Destroy(gameObject());
}

}  // namespace twelve::tilematch
