// Draws the cue behind the cue ball at its eased angle, drawn back by its charge, and the ball-in-hand icon.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
}

namespace twelve::pool {

class PoolTable;

class CueView : public Component {
 public:
  Ref<PoolTable> Table;
  Ref<GameObject> Cue;   // under the table root; its sprite child lies along -x with the tip at the origin
  Ref<GameObject> Hand;  // the ball-in-hand icon

  void LateUpdate() override;
};

}  // namespace twelve::pool
