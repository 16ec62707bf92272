// The avatar's pulse (see ScaleInOut.h).
#include "games/chess/scene/ScaleInOut.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve::chess {

// Moves the scale in a straight line toward the current target by speed times the unscaled frame
// time, and on coming within one step lands on the target exactly and turns toward the other size.
void ScaleInOut::Update() {
  if (!active) return;
  Vec3 target = up ? maxScale : minScale;
  Vec3 scale = transform()->localScale;
  Vec3 d{target.x - scale.x, target.y - scale.y, target.z - scale.z};
  float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  float step = speed * Time::unscaledDeltaTime();
  if (distance <= step) {
    transform()->localScale = target;
    up = !up;
    return;
  }
  float k = step / distance;
  transform()->localScale = {scale.x + d.x * k, scale.y + d.y * k, scale.z + d.z * k};
}

}  // namespace twelve::chess
