// The computer paddle's choice each physics step: attack the puck in its own half, or drift back to its
// starting height under the puck when the puck is in the other half, at a speed set by the difficulty.
#pragma once

#include "games/common/rules/RandomSource.h"
#include "games/hockey/rules/Boundary.h"

namespace twelve::hockey {

struct DifficultyTuning {
  float Min1;              // lowest speed factor when attacking
  float MaxMovementSpeed;  // world units a second
};

class AiBrain {
 public:
  int Difficult = 1;               // 0 easy, 1 medium, 2 hard; other values keep the scene's speed
  float MaxMovementSpeed = 15;     // the scene's value, used as it is for a difficulty outside 0..2
  float Min1 = 0.4f;
  Point startingPosition;
  Boundary playerBoundary;         // the paddle's own rectangle
  Boundary puckBoundary;           // the rectangle of the paddle's half
  bool isFirstTimeInOpponentsHalf = true;
  float offsetXFromTarget = 0;
  Point targetPosition;

  // The tuning of a difficulty; for one outside 0..2, Min1 0.4 and the given speed.
  static DifficultyTuning Tuning(int difficult, float sceneSpeed);

  // Where the paddle goes this step from `paddle`, given the puck: at most speed x dt towards the target.
  Point Step(Point paddle, Point puck, float dt, common::RandomSource& random);
  // The speed drawn in the last step.
  float lastSpeed() const { return lastSpeed_; }

 private:
  float lastSpeed_ = 0;
};

}  // namespace twelve::hockey
