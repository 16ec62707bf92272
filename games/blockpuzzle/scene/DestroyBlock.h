// A clearing copy of a cell: after its delay it shrinks to nothing while spinning two turns, then
// removes itself.
#pragma once

#include "platform/core/Component.h"

namespace twelve::blockpuzzle {

class DestroyBlock : public Component {
 public:
  static constexpr float kSeconds = 1;
  float DelayTime = 0;

  void Start() override;
};

}  // namespace twelve::blockpuzzle
