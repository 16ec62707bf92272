// Drawing the board's state each frame: every disc at its last fixed-step position advanced by its
// velocity times the time since that step, and the aiming object (the ring round the striker, the power
// dots along the aim, the computer's aim arrow) while a shot may be aimed.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
class SpriteRenderer;
}  // namespace twelve

namespace twelve::carrom {

class CarromTable;

class DiscView : public Component {
 public:
  Ref<CarromTable> Table;
  int Index = 0;  // in the board's BallList
  Ref<SpriteRenderer> Renderer;

  void LateUpdate() override;
};

class CueView : public Component {
 public:
  Ref<CarromTable> Table;
  Ref<GameObject> Cue;     // follows the striker, turned by the cue's angle
  Ref<GameObject> Radius;  // the ring
  Ref<GameObject> Arrow;   // the computer's aim, shown while it takes aim
  std::vector<Ref<GameObject>> ListDot, ListDot2;

  void LateUpdate() override;
};

}  // namespace twelve::carrom
