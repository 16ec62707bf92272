// Point and box queries over the live colliders.
#include "platform/input/Physics2DQuery.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/gfx/Renderer.h"

namespace twelve {

namespace {
// Larger draws later (on top).
std::tuple<int, int, float> DrawKey(const Collider2D* c) {
  // Negated so that a smaller z gives a larger key: z = -2 yields 2 and beats z = 1, which yields
  // -1.
  float nearness = -c->transform()->position().z;
  if (const Renderer* r = c->gameObject()->GetComponent<Renderer>())
    return {Renderer::SortingLayerIndex(r->sortingLayerName), r->sortingOrder, nearness};
  // An object without a renderer still takes part, ranked as if it were drawn on the Default layer
  // with order 0.
  return {Renderer::SortingLayerIndex("Default"), 0, nearness};
}

// Point and box queries both pass through here. The flag, owner and layer checks run before hit,
// so the shape test is spent only on colliders that could count.
std::vector<Collider2D*> Collect(int mask, bool triggers, const std::function<bool(Collider2D*)>& hit) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : Collider2D::All())
    if ((triggers || !c->isTrigger) && c->gameObject() && Physics2DQuery::InMask(c->gameObject()->layer, mask) &&
        hit(c))
      hits.push_back(c);
  // Stable on creation order reversed, so among equals the later created is on top.
  std::reverse(hits.begin(), hits.end());
  // Tuples compare field by field, so order matters only within one layer and depth only within
  // one order: (1, 0, 0) comes before (0, 9, 5).
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return DrawKey(a) > DrawKey(b); });
  return hits;
}

Collider2D* First(const std::vector<Collider2D*>& hits) { return hits.empty() ? nullptr : hits.front(); }
}  // namespace

bool Physics2DQuery::InMask(int layer, int mask) {
  // The range check must come first, since shifting by a negative count or by 32 is undefined.
  // Mask 5 passes layers 0 and 2 but not 1.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

std::vector<Collider2D*> Physics2DQuery::OverlapPointAll(Vec2 p, int mask, bool triggers) {
  return Collect(mask, triggers, [p](Collider2D* c) { return c->OverlapPoint(p); });
}

Collider2D* Physics2DQuery::OverlapPoint(Vec2 p, int mask, bool triggers) {
  return First(OverlapPointAll(p, mask, triggers));
}

std::vector<Collider2D*> Physics2DQuery::OverlapBoxAll(Vec2 centre, Vec2 size, float degrees, int mask,
                                                       bool triggers) {
  // Capturing by reference is enough because Collect makes its last call to the lambda before it
  // returns.
  return Collect(mask, triggers, [&](Collider2D* c) { return c->OverlapBox(centre, size, degrees); });
}

Collider2D* Physics2DQuery::OverlapBox(Vec2 centre, Vec2 size, float degrees, int mask, bool triggers) {
  return First(OverlapBoxAll(centre, size, degrees, mask, triggers));
}

}  // namespace twelve
