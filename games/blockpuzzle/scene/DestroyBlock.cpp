/*
 * Runs two tweens of equal delay and length side by side; the scale tween keeps the depth and
 * destroys the object when done.
 */
#include "games/blockpuzzle/scene/DestroyBlock.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"

namespace twelve::blockpuzzle {

void DestroyBlock::Start() {
  Transform* t = transform();
  GameObject* go = gameObject();
  Motions::Scale(t, Vec3{0, 0, t->localScale.z}, kSeconds).After(DelayTime).WhenDone([go] { Destroy(go); });
  Motions::RotateLocal(t, 720, kSeconds).After(DelayTime);
}

}  // namespace twelve::blockpuzzle
