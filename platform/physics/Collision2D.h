// Contact messages of the physics layer. They are collected during a fixed step and sent after it, so a
// handler may change bodies, colliders and objects freely. Each goes to the components of the collider's
// object that implement the handler, and to those of the body's object when the collider sits on a child.
// Pairs of bodies that are both kinematic or static never touch, so only a dynamic body starts a contact.
#pragma once

#include "platform/core/Math.h"

namespace twelve {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One side's view of a contact: the other side, where it began, and how fast they met.
struct Collision2D {
  GameObject* gameObject = nullptr;     // the other object (its tag: gameObject->tag)
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // the other's body, null for a collider without one
  Vec2 point;             // first contact point, world units (for a trigger, a point of the overlap)
  Vec2 normal;            // unit normal at the point, from the other side towards this one
  Vec2 relativeVelocity;  // the other's velocity minus this one's when they met, units a second
};

class ICollisionEnter2DHandler {
 public:
  virtual ~ICollisionEnter2DHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& c) = 0;
};
class ICollisionExit2DHandler {
 public:
  virtual ~ICollisionExit2DHandler() = default;
  virtual void OnCollisionExit2D(const Collision2D& c) = 0;
};
// Triggers: either collider of the pair is a trigger; they overlap but do not push.
class ITriggerEnter2DHandler {
 public:
  virtual ~ITriggerEnter2DHandler() = default;
  virtual void OnTriggerEnter2D(const Collision2D& c) = 0;
};
class ITriggerExit2DHandler {
 public:
  virtual ~ITriggerExit2DHandler() = default;
  virtual void OnTriggerExit2D(const Collision2D& c) = 0;
};

}  // namespace twelve
