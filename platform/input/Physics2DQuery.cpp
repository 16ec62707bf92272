// Point queries over the live colliders.
#include "platform/input/Physics2DQuery.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/gfx/Renderer.h"

namespace twelve {

namespace {
// Larger draws later (on top).
std::tuple<int, int, float> DrawKey(const Collider2D* c) {
  float nearness = -c->transform()->position().z;
  if (const Renderer* r = c->gameObject()->GetComponent<Renderer>())
    return {Renderer::SortingLayerIndex(r->sortingLayerName), r->sortingOrder, nearness};
  return {Renderer::SortingLayerIndex("Default"), 0, nearness};
}
}  // namespace

std::vector<Collider2D*> Physics2DQuery::OverlapPointAll(Vec2 p) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : Collider2D::All())
    if (c->OverlapPoint(p)) hits.push_back(c);
  // Stable on creation order reversed, so among equals the later created is on top.
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return DrawKey(a) > DrawKey(b); });
  return hits;
}

Collider2D* Physics2DQuery::OverlapPoint(Vec2 p) {
  auto hits = OverlapPointAll(p);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace twelve
