// The computer paddle at the top: chases the puck in its half, drifts back under it otherwise.
#pragma once

#include "games/common/scene/PlatformRandom.h"
#include "games/hockey/rules/AiBrain.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class Rigidbody2D;
}

namespace twelve::hockey {

class AiScript : public Component {
 public:
  int Difficult = 1;  // written by the difficulty chooser
  float MaxMovementSpeed = 15;
  Ref<Rigidbody2D> rb;
  Ref<Rigidbody2D> Puck;
  Ref<GameObject> PlayerBoundaryHolder;
  Ref<GameObject> PuckBoundaryHolder;
  AiBrain brain;  // startingPosition, the two rectangles and the defence state
  // Where draws come from; the shared generator unless a test sets one.
  common::RandomSource* random = nullptr;

  void Start() override;
  void FixedUpdate() override;

 private:
  common::PlatformRandom shared_;
};

}  // namespace twelve::hockey
