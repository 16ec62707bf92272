// A rigid body on a scene object, simulated by the physics layer in every fixed step. Its shapes are the
// live colliders on its object and on children that carry no body of their own; after each step the
// body's pose is written to the transform. Units are the scene's: positions in world units, velocities
// in units a second, angles in degrees. Every change may be made at any time, from contact handlers too;
// a value that is not finite is refused with a log line.
//
// How the body and its transform stay together:
// - a kinematic or static body follows its transform when something else moves it, a parent included
//   (children of a turning, shaking or scaled object come along);
// - a dynamic body follows only changes to its own local position or rotation; once dynamic it
//   simulates in world space, even under a moving parent;
// - an inactive object or a disabled body leaves the world and comes back as it was when reactivated.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

namespace detail { struct BodyState; }

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const;
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType() == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  Vec2 velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  float angularVelocity() const;  // degrees a second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  // Force: acts through the next step only (an impulse of force x fixed step). Impulse: changes the
  // velocity at once by impulse / mass. Only dynamic bodies respond.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The body's pose; setting it teleports (transform included), without sweeping through what lies between.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  float rotation() const;
  void SetRotation(float degrees);
  // Reaches the pose in the next step with the velocity that takes it there, so what it meets on the way
  // is pushed; the velocity held before is restored after that step.
  void MovePosition(Vec2 world);
  void MoveRotation(float degrees);

  float gravityScale() const;
  void SetGravityScale(float scale);
  bool freezeRotation() const;
  void SetFreezeRotation(bool on);
  float mass() const;  // default 1, whatever the shapes' size
  void SetMass(float mass);
  float drag() const;  // linear damping, default 0
  void SetDrag(float drag);
  float angularDrag() const;  // default 0.05
  void SetAngularDrag(float drag);
  // Continuous: a fast body sweeps against dynamic bodies too (it always does against static and
  // kinematic ones), so it cannot pass through them between two steps.
  CollisionDetectionMode2D collisionDetection() const;
  void SetCollisionDetection(CollisionDetectionMode2D mode);

  bool IsAwake() const;
  void WakeUp();

  // The world's record of this body (kept apart so that it outlives neither side by accident).
  detail::BodyState& state() const { return *state_; }
  const std::shared_ptr<detail::BodyState>& sharedState() const { return state_; }

 private:
  std::shared_ptr<detail::BodyState> state_;
};

}  // namespace twelve
