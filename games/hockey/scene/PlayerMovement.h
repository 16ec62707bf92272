// A human paddle: follows a finger that first touched it, kept inside its half. Against the computer it
// follows the primary pointer each physics step; in a two-player match the controller hands it touches.
#pragma once

#include "games/hockey/rules/PaddleGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace twelve {
class Collider2D;
class Rigidbody2D;
}  // namespace twelve

namespace twelve::hockey {

class PlayerMovement : public Component {
 public:
  PaddleGrip grip;  // wasJustClicked, canMove and playerBoundary
  Ref<Rigidbody2D> rb;
  Vec2 startingPosition;
  Ref<GameObject> BoundaryHolder;
  Ref<Collider2D> playerCollider;

  // One touch of a two-player match, with its world position.
  void ControlTouch(const Touch& touch, Vec2 world);
  // No touch reached this paddle in this step.
  void NoTouch() { grip.Released(); }
  void ResetPosition();

  void Start() override;
  void FixedUpdate() override;

 private:
  bool OnPaddle(Vec2 p) const;
  void MoveTo(Point p);
};

}  // namespace twelve::hockey
