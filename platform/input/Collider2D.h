// Shapes on world objects for picking and overlap queries, exact in the object's transform (position,
// rotation and scale). The physics layer reuses these components for its bodies.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve {

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset;           // centre of the shape in the object's local space
  bool isTrigger = false;

  // Whether a world point lies inside the shape (false while disabled or inactive).
  bool OverlapPoint(Vec2 worldPoint) const;
  // Every collider alive, in creation order (enabled or not).
  static const std::vector<Collider2D*>& All();

 protected:
  // The shape test in the object's local space.
  virtual bool ContainsLocal(Vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;  // local, around `offset`; at least three for an inside

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

}  // namespace twelve
