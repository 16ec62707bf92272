// Shapes on world objects for picking, overlap queries and the physics layer's bodies, exact in the
// object's transform (position, rotation and scale).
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
  // Surface and mass of the shape when a body carries it (a body's own mass overrides the density).
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;

  // The shape in the object's local space: a circle, or a convex outline turning counter-clockwise.
  struct LocalShape {
    bool circle = false;
    Vec2 centre;
    float radius = 0;
    std::vector<Vec2> outline;
  };
  virtual LocalShape Shape() const = 0;

  // Whether a world point lies inside the shape (false while disabled or inactive).
  bool OverlapPoint(Vec2 worldPoint) const;
  // Whether the shape and a world box (centre, size, turned by `degrees`) share any point.
  bool OverlapBox(Vec2 centre, Vec2 size, float degrees) const;
  // Whether the shape takes part in queries and the physics world now.
  bool IsLive() const;
  // Every collider alive, in creation order (enabled or not).
  static const std::vector<Collider2D*>& All();

 protected:
  // The shape test in the object's local space.
  virtual bool ContainsLocal(Vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  LocalShape Shape() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  LocalShape Shape() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

// Picking tests the polygon as drawn; bodies and box tests use its convex hull.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;  // local, around `offset`; at least three for an inside
  LocalShape Shape() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

// The convex hull of a point set, counter-clockwise, without repeated or collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace twelve
