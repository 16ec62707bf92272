// Destroys its object `DestructionTime` seconds (scaled) after it was last enabled.
#pragma once

#include "platform/core/Component.h"

namespace twelve::tilematch {

class AutoDestroy : public Component {
 public:
  float DestructionTime = 2;

  void OnEnable() override { lifeTimer_ = 0; }
  void Update() override;

 private:
  float lifeTimer_ = 0;
};

}  // namespace twelve::tilematch
