// The puck: capped in speed, sped up by paddles, pushed off the walls with a spark, and put back one
// unit from the centre on the conceding side a second of real time after a goal.
#pragma once

#include <functional>
#include <vector>

#include "games/common/scene/PlatformRandom.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

namespace twelve {
class Rigidbody2D;
}

namespace twelve::hockey {

class ScoreScript;

class PuckScript : public Component, public ICollisionEnter2DHandler {
 public:
  Ref<ScoreScript> ScoreScriptInstance;
  static bool WasGoal;  // a goal is scored and the puck not yet back
  float MaxSpeed = 16;
  Ref<Rigidbody2D> rb;
  Prefab Effect;  // the wall-hit spark
  std::vector<Ref<GameObject>> ListEffect;
  Ref<GameObject> EffectParent;  // where sparks are made
  common::RandomSource* random = nullptr;  // the shared generator unless a test sets one

  void CenterPuck(int LastResult);
  void PlayEffect(Vec2 pos, int direction);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  Routine ResetPuck(bool didAiScore);
  common::RandomSource& Random() { return random ? *random : shared_; }
  common::PlatformRandom shared_;
};

}  // namespace twelve::hockey
