// Point tests of the collider shapes and the registry the queries walk.
#include "platform/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace twelve {

namespace {
// Never destroyed: colliders still alive at exit unregister after static destruction has begun.
std::vector<Collider2D*>& Registry() {
  static auto* r = new std::vector<Collider2D*>();
  return *r;
}
}  // namespace

// Registered for its whole life, so a query never sees a freed collider.
Collider2D::Collider2D() { Registry().push_back(this); }
Collider2D::~Collider2D() { std::erase(Registry(), this); }

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (!gameObject() || !isActiveAndEnabled() || IsDestroyPending()) return false;
  Affine2 m = transform()->LocalToWorld();
  // A shape scaled to nothing covers no point.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  return ContainsLocal(m.Inverse().Apply(world) - offset);
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
  return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const { return p.SqrLength() <= radius * radius; }

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
  if (points.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vec2 a = points[i], b = points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace twelve
