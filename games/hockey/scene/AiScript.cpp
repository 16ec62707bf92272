/*
 * Drives the computer paddle once per physics step: Start hands the brain its home position and
 * two rectangles, then FixedUpdate passes it the current body positions and moves the paddle to
 * the point it returns.
 */
#include "games/hockey/scene/AiScript.h"

#include "games/hockey/scene/BoundaryHolder.h"
#include "games/hockey/scene/HockeyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve::hockey {

void AiScript::Start() {
  if (!rb) rb = GetComponent<Rigidbody2D>();
  Vec2 start = rb ? rb->position() : Vec2(transform()->position());
  brain.startingPosition = {start.x, start.y};
  brain.playerBoundary = ReadBoundary(PlayerBoundaryHolder.get());
  brain.puckBoundary = ReadBoundary(PuckBoundaryHolder.get());
}

void AiScript::FixedUpdate() {
  HockeyController* game = HockeyController::Instance.get();
  if (!game || !game->IsPlaying || !rb || !Puck) return;
  brain.Difficult = Difficult;
  brain.MaxMovementSpeed = MaxMovementSpeed;
  Vec2 paddle = rb->position(), puck = Puck->position();
  Point to = brain.Step({paddle.x, paddle.y}, {puck.x, puck.y}, Time::fixedDeltaTime(), random ? *random : shared_);
  // Copied back so that a speed changed by Step survives the copy in at the next step.
  MaxMovementSpeed = brain.MaxMovementSpeed;
  rb->MovePosition({to.x, to.y});
}

}  // namespace twelve::hockey
