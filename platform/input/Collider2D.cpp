// Point and box tests of the collider shapes and the registry the queries walk.
#include "platform/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace twelve {

namespace {
// Never destroyed: colliders still alive at exit unregister after static destruction has begun.
std::vector<Collider2D*>& Registry() {
  static auto* r = new std::vector<Collider2D*>();
  return *r;
}

// Positive when b turns counter-clockwise from a, zero when they are parallel: (1,0) and (0,1)
// give 1. The hull and circle tests rely on this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the projections of two convex outlines on every edge normal of either overlap.
bool ConvexOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  // True once some edge normal shows a gap between the two projections. Normals stay unnormalised,
  // since both outlines are measured on the same axis. The comparisons are strict, so outlines
  // that merely touch count as overlapping.
  auto separated = [](const std::vector<Vec2>& edges, const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
    for (size_t i = 0; i < edges.size(); ++i) {
      Vec2 e = edges[(i + 1) % edges.size()] - edges[i];
      Vec2 n{-e.y, e.x};
      float pMin = INFINITY, pMax = -INFINITY, qMin = INFINITY, qMax = -INFINITY;
      for (Vec2 v : p) { float d = Vec2::Dot(n, v); pMin = std::min(pMin, d); pMax = std::max(pMax, d); }
      for (Vec2 v : q) { float d = Vec2::Dot(n, v); qMin = std::min(qMin, d); qMax = std::max(qMax, d); }
      if (pMax < qMin || qMax < pMin) return true;
    }
    return false;
  };
  // Edges of both outlines must be tried: a gap may show on a normal of one and on none of the
  // other's.
  return !separated(a, a, b) && !separated(b, a, b);
}

// Whether a circle and a convex outline (either winding) share a point.
bool CircleConvexOverlap(Vec2 c, float r, const std::vector<Vec2>& poly) {
  bool allLeft = true, allRight = true;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    float side = Cross(b - a, c - a);
    // A centre on the same side of every edge is inside. Tracking both sides makes the winding
    // irrelevant.
    allLeft = allLeft && side >= 0;
    allRight = allRight && side <= 0;
    Vec2 ab = b - a;
    // The nearest point of the edge to the centre, clamped to its ends. A zero-length edge uses
    // its start corner instead of dividing by zero.
    float t = ab.SqrLength() > 0 ? std::clamp(Vec2::Dot(c - a, ab) / ab.SqrLength(), 0.f, 1.f) : 0.f;
    if ((a + ab * t - c).SqrLength() <= r * r) return true;
  }
  return allLeft || allRight;  // the centre lies inside
}
}  // namespace

// Builds the lower chain left to right, then the upper chain back, in one array. For the unit
// square the lower chain is (0,0), (1,0), (1,1) and the upper adds (0,1) and (0,0) again.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
  // Sorting also brings equal points together, which std::unique needs to drop them.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // The bound t keeps this pass from popping the finished lower chain.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // Drops the repeated start point. Points all on one line leave two, which OverlapBox rejects as
  // having no area.
  h.resize(k - 1);
  return h;
}

// Registered for its whole life, so a query never sees a freed collider.
Collider2D::Collider2D() { Registry().push_back(this); }
// Erases in place rather than swapping with the last, so All() stays in creation order.
Collider2D::~Collider2D() { std::erase(Registry(), this); }

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

bool Collider2D::IsLive() const {
  return gameObject() && isActiveAndEnabled() && !IsDestroyPending() && !gameObject()->IsDestroyPending();
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (!IsLive()) return false;
  Affine2 m = transform()->LocalToWorld();
  // A shape scaled to nothing covers no point.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  // Subtracting the offset here lets ContainsLocal treat the shape as centred on the origin.
  return ContainsLocal(m.Inverse().Apply(world) - offset);
}

bool Collider2D::OverlapBox(Vec2 centre, Vec2 size, float degrees) const {
  if (!IsLive()) return false;
  Affine2 m = transform()->LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  // Overlap survives affine maps, so the box is taken into the shape's local space.
  Affine2 toLocal = m.Inverse() * Affine2::TRS(centre, degrees, {1, 1});
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  std::vector<Vec2> quad{toLocal.Apply({-hx, -hy}), toLocal.Apply({hx, -hy}), toLocal.Apply({hx, hy}),
                         toLocal.Apply({-hx, hy})};
  LocalShape s = Shape();
  // Testing in local space keeps the circle exact: under uneven scale it would be an ellipse in
  // the world.
  if (s.circle) return CircleConvexOverlap(s.centre, s.radius, quad);
  if (s.outline.size() < 3) return false;
  return ConvexOverlap(s.outline, quad);
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
  return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

Collider2D::LocalShape BoxCollider2D::Shape() const {
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  LocalShape s;
  s.centre = offset;
  s.outline = {offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy}, offset + Vec2{-hx, hy}};
  return s;
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const { return p.SqrLength() <= radius * radius; }

Collider2D::LocalShape CircleCollider2D::Shape() const {
  LocalShape s;
  s.circle = true;
  s.centre = offset;
  s.radius = std::fabs(radius);
  return s;
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
  // Fewer than three points enclose nothing.
  if (points.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vec2 a = points[i], b = points[j];
    // Even-odd rule: each edge crossed to the right of the point flips the result. The height test
    // is half-open, so a corner shared by two edges isn't counted twice, and it skips level edges,
    // whose division would be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Collider2D::LocalShape PolygonCollider2D::Shape() const {
  LocalShape s;
  s.centre = offset;
  std::vector<Vec2> moved;
  for (Vec2 p : points) moved.push_back(p + offset);
  // The hull fills any notches, so a box inside a notch overlaps although OverlapPoint there is
  // false.
  s.outline = ConvexHull(std::move(moved));
  return s;
}

}  // namespace twelve
