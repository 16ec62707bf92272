/*
 * Moves a human paddle by finger. Outside two-player matches FixedUpdate polls the primary
 * pointer; in them the controller passes touches to ControlTouch. Both ask the grip for a target,
 * and the body moves only when one comes back.
 */
#include "games/hockey/scene/PlayerMovement.h"

#include "games/hockey/scene/BoundaryHolder.h"
#include "games/hockey/scene/HockeyController.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve::hockey {

namespace {
TouchStep StepOf(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return TouchStep::Began;
    case TouchPhase::Moved: return TouchStep::Moved;
    case TouchPhase::Stationary: return TouchStep::Stationary;
    case TouchPhase::Ended: return TouchStep::Ended;
    default: return TouchStep::Canceled;
  }
}
}  // namespace

void PlayerMovement::Start() {
  if (!rb) rb = GetComponent<Rigidbody2D>();
  if (!playerCollider) playerCollider = GetComponent<Collider2D>();
  // Kept for ResetPosition, so Start must run before the first reset.
  startingPosition = rb ? rb->position() : Vec2(transform()->position());
  grip.playerBoundary = ReadBoundary(BoundaryHolder.get());
}

bool PlayerMovement::OnPaddle(Vec2 p) const { return playerCollider && playerCollider->OverlapPoint(p); }

void PlayerMovement::MoveTo(Point p) {
  if (rb) rb->MovePosition({p.x, p.y});
}

void PlayerMovement::FixedUpdate() {
  HockeyController* game = HockeyController::Instance.get();
  if (!game || game->TypeGame == 2) return;
  Camera* cam = Camera::main();
  if (!game->IsPlaying || !cam || !Input::GetMouseButtonHeld(0)) {
    // Without this, a new press could continue the previous grip.
    grip.Released();
    return;
  }
  Vec2 p(cam->ScreenToWorldPoint(Input::mousePosition()));
  if (auto to = grip.Held({p.x, p.y}, OnPaddle(p))) MoveTo(*to);
}

void PlayerMovement::ControlTouch(const Touch& touch, Vec2 p) {
  if (auto to = grip.Touch(StepOf(touch.phase), {p.x, p.y}, OnPaddle(p))) MoveTo(*to);
}

void PlayerMovement::ResetPosition() {
  // Sets the position directly, whereas MoveTo requests a physics move that could strike the puck
  // on the way.
  if (rb) rb->SetPosition(startingPosition);
}

}  // namespace twelve::hockey
