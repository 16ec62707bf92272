// An impulse given as the velocity change it makes (impulse / mass). The knives switch their colliders
// in the same frame as they are thrown or flung, and a velocity set then is kept where an impulse queued
// beside the collider change can be lost.
#pragma once

#include "platform/physics/Rigidbody2D.h"

namespace twelve::knife {

inline void Kick(Rigidbody2D* body, Vec2 impulse) {
  if (!body) return;
  float mass = body->mass() > 0 ? body->mass() : 1;
  Vec2 v = body->velocity();
  body->SetVelocity({v.x + impulse.x / mass, v.y + impulse.y / mass});
}

}  // namespace twelve::knife
