/*
 * Deactivates the spark's object once its particle system has stopped or is missing.
 */
#include "games/hockey/scene/HockeySpark.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/ParticleSystem.h"

namespace twelve::hockey {

void HockeySpark::LateUpdate() {
  auto* ps = GetComponent<ParticleSystem>();
  if (!ps || !ps->isPlaying()) gameObject()->SetActive(false);
}

}  // namespace twelve::hockey
