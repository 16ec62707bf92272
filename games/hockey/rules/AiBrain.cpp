/*
 * Picks a target and a random speed each step, then moves the paddle towards it without
 * overshooting. The fields carry state between steps, so one AiBrain serves one paddle.
 */
#include "games/hockey/rules/AiBrain.h"

namespace twelve::hockey {

DifficultyTuning AiBrain::Tuning(int difficult, float sceneSpeed) {
  switch (difficult) {
    case 0: return {0.3f, 10};
    case 1: return {0.4f, 15};
    case 2: return {0.5f, 20};
    default: return {0.4f, sceneSpeed};
  }
}

Point AiBrain::Step(Point paddle, Point puck, float dt, common::RandomSource& random) {
  DifficultyTuning t = Tuning(Difficult, MaxMovementSpeed);
  Min1 = t.Min1;
  // Overwrites the scene's speed for difficulties 0 to 2; for others Tuning returns the value it
  // was given, so it stays unchanged.
  MaxMovementSpeed = t.MaxMovementSpeed;
  if (puck.y < puckBoundary.Down) {
    // Defending: under the puck, offset once per visit, back at the starting height.
    if (isFirstTimeInOpponentsHalf) {
      isFirstTimeInOpponentsHalf = false;
      offsetXFromTarget = static_cast<float>(random.Range(-1.0, 1.0));
    }
    targetPosition = {playerBoundary.Clamp({puck.x + offsetXFromTarget, 0}).x, startingPosition.y};
    lastSpeed_ = MaxMovementSpeed * static_cast<float>(random.Range(0.1, 0.3));
  } else {
    isFirstTimeInOpponentsHalf = true;
    lastSpeed_ = MaxMovementSpeed * static_cast<float>(random.Range(static_cast<double>(Min1), 1.0));
    targetPosition = playerBoundary.Clamp(puck);
  }
  Point toTarget = targetPosition - paddle;
  float distance = toTarget.Length();
  float step = lastSpeed_ * dt;
  // At speed 15 and dt 0.02 a step covers 0.3, so a target 0.2 away is reached exactly; the tiny
  // limit also prevents dividing by zero.
  if (distance <= step || distance <= 1e-6f) return targetPosition;
  return paddle + toTarget * (step / distance);
}

}  // namespace twelve::hockey
