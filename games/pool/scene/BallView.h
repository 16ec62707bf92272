// One ball on the screen: placed each frame at its last fixed-step position advanced by its velocity
// times the time since that step, turned as it rolls, with its shadow pushed away from the table centre.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class SpriteRenderer;
}

namespace twelve::pool {

class PoolTable;

// A rotation of the ball's body (unit quaternion, single precision is plenty for drawing).
struct BallOrientation {
  float w = 1, x = 0, y = 0, z = 0;
  // Applies the rotation to a body-frame vector (view frame: x right, y up, z towards the viewer).
  void Rotate(const float in[3], float out[3]) const;
  // Turns further by `degrees` about the unit axis (ax, ay, az).
  void Turn(float ax, float ay, float az, float degrees);
};

class BallView : public Component {
 public:
  Ref<PoolTable> Table;
  int Id = 0;
  Ref<SpriteRenderer> Shadow;
  BallOrientation Orientation;
  // Whether the ball is drawn under the table's frame (it is on its way to the rail or lies on it).
  bool UnderTable = false;
  bool Hidden = false;
  bool LightVisible = true;

  void LateUpdate() override;
};

}  // namespace twelve::pool
