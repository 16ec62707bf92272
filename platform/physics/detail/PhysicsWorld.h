// The physics layer's own state: one Box2D world, a record per body and per collider, and the contact
// notes collected during a step. Only platform/physics includes this.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/physics/Rigidbody2D.h"

namespace twelve::detail {

struct BodyState {
  Rigidbody2D* owner = nullptr;  // null once the component is gone; the world then drops the body
  b2Body* body = nullptr;        // made at the first step the body is live
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float gravityScale = 1, mass = 1, drag = 0, angularDrag = 0.05f;
  bool freezeRotation = false, continuous = false;
  // Held here while no Box2D body exists, in scene units.
  Vec2 velocity;
  float angularVelocity = 0;  // degrees a second
  // Pushes waiting for the next step (scene units; applied once the shapes and mass are in place).
  Vec2 force, impulse;
  float torque = 0, angularImpulse = 0;
  std::optional<Vec2> moveTo;
  std::optional<float> turnTo;
  // The pose last exchanged with the transform, to tell the transform's own changes from ours.
  bool posed = false;
  Vec2 worldPos, localPos;
  float worldAngle = 0, localAngle = 0;
};

namespace PhysicsWorld {
// Installs the fixed-step and reset hooks (once) and registers a body.
void Register(const std::shared_ptr<BodyState>& state);
// Runs `change` now, or after the step when Box2D is inside one.
void Change(std::function<void()> change);
void Step(float dt);
// Box2D metres per scene unit.
float MetresPerUnit();
// Masses are set per body; Box2D derives them from the shapes, so they are rescaled after every change.
void ApplyMass(BodyState& s);
// Reads the transform's pose into the record.
void RecordPose(BodyState& s);
int BodyCount();

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
inline b2Vec2 ToB2(Vec2 v) { return {v.x * MetresPerUnit(), v.y * MetresPerUnit()}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x / MetresPerUnit(), v.y / MetresPerUnit()}; }
inline b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace PhysicsWorld

}  // namespace twelve::detail
