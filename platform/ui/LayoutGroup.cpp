// Shared child placement and the row/column layout.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutElement.h"

namespace twelve {

namespace {
// Measures the children of layout groups and places them in a row or column. The child queries
// draw on an enabled layout element first, and PreferredSize sums their answers, recursing through
// nested groups. ApplyLayout first shares out the main axis over all children, then positions them
// one by one through SetChildAlongAxis.
const LayoutElement* ElementOf(RectTransform* c) {
  LayoutElement* e = c->GetComponent<LayoutElement>();
  return e && e->enabled() ? e : nullptr;
}
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float LayoutGroup::ChildMin(RectTransform* c, int axis) {
  if (const LayoutElement* e = ElementOf(c)) {
    float v = axis == 0 ? e->minWidth : e->minHeight;
    if (v >= 0) return v;
  }
  return 0;
}

// The element's preferred value wins, then the first enabled nested group, then the rect's present
// size. The minimum is a floor under whichever is used.
float LayoutGroup::ChildPreferred(RectTransform* c, int axis) {
  if (const LayoutElement* e = ElementOf(c)) {
    float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (v >= 0) return std::max(v, ChildMin(c, axis));
  }
  // A nested group asks for what its own children need.
  for (auto* g : c->gameObject()->GetComponents<LayoutGroup>())
    if (g->enabled()) return std::max(Axis(g->PreferredSize(), axis), ChildMin(c, axis));
  Rect r = c->rect();
  return std::max(axis == 0 ? r.width : r.height, ChildMin(c, axis));
}

float LayoutGroup::ChildFlexible(RectTransform* c, int axis) {
  if (const LayoutElement* e = ElementOf(c)) {
    float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0;
}

// Keeps sibling order, which becomes the placement order. Only the child's own active flag is
// checked, and a disabled layout element cannot exclude its child.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    auto* c = dynamic_cast<RectTransform*>(t->GetChild(i));
    if (!c || !c->gameObject()->activeSelf()) continue;
    if (const LayoutElement* e = ElementOf(c); e && e->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

// Here pos is the distance from the parent's left or top edge to the child's near edge. A negative
// size leaves the child's size as it is. The anchors are collapsed onto that edge first, so that
// sizeDelta is the actual size.
void LayoutGroup::SetChildAlongAxis(RectTransform* c, int axis, float pos, float size) {
  if (axis == 0) {
    c->anchorMin.x = c->anchorMax.x = 0;
    if (size >= 0) c->sizeDelta.x = size;
    // Read after the size is written, because the pivot offset needs the new width: pos 10, width
    // 100 and pivot 0.5 give 60.
    float w = c->rect().width;
    c->anchoredPosition.x = pos + w * c->pivot.x;
  } else {
    c->anchorMin.y = c->anchorMax.y = 1;
    if (size >= 0) c->sizeDelta.y = size;
    float h = c->rect().height;
    // Local y points up, so distances down from the top are negative: pos 10, height 40 and pivot
    // 0.5 give -30.
    c->anchoredPosition.y = -pos - h * (1 - c->pivot.y);
  }
}

float LayoutGroup::AlignmentFraction(int axis) const {
  int a = static_cast<int>(childAlignment);
  // Relies on the alignment values running row by row in threes: 5 gives 1 across (right) and 0.5
  // down (middle).
  return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  auto kids = LayoutChildren();
  float main = 0, cross = 0;
  int crossAxis = 1 - mainAxis_;
  for (auto* c : kids) {
    main += ChildPreferred(c, mainAxis_);
    cross = std::max(cross, ChildPreferred(c, crossAxis));
  }
  if (!kids.empty()) main += spacing * static_cast<float>(kids.size() - 1);
  float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
  return mainAxis_ == 0 ? Vec2{main + padX, cross + padY} : Vec2{cross + padX, main + padY};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto kids = LayoutChildren();
  if (kids.empty()) return;
  Rect r = rt->rect();
  int crossAxis = 1 - mainAxis_;
  float startMain = mainAxis_ == 0 ? padding.left : padding.top;
  float innerMain = (mainAxis_ == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);
  float startCross = crossAxis == 0 ? padding.left : padding.top;
  float innerCross = (crossAxis == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);

  // Sizes along the main axis: preferred (or the child's own), then any room left shared out.
  std::vector<float> sizes, weights;
  float used = spacing * static_cast<float>(kids.size() - 1), totalWeight = 0;
  for (auto* c : kids) {
    Rect cr = c->rect();
    float s = Controls(mainAxis_) ? ChildPreferred(c, mainAxis_) : (mainAxis_ == 0 ? cr.width : cr.height);
    // Expanding gives each child a weight of at least 1, so children with no flexible size still
    // share the spare room.
    float w = Expands(mainAxis_) ? std::max(1.0f, ChildFlexible(c, mainAxis_)) : ChildFlexible(c, mainAxis_);
    sizes.push_back(s);
    weights.push_back(w);
    used += s;
    totalWeight += w;
  }
  // Never negative, so children that overflow the group keep their sizes rather than shrink.
  float extra = std::max(0.0f, innerMain - used);
  std::vector<float> slots = sizes;
  if (extra > 0 && totalWeight > 0)
    for (size_t i = 0; i < kids.size(); ++i) {
      // With 300 inside, spacing 20, sizes 100 and 60 and equal weights, the spare 120 makes slots
      // of 160 and 120. An uncontrolled child keeps its size within the larger slot.
      slots[i] += extra * weights[i] / totalWeight;
      if (Controls(mainAxis_)) sizes[i] = slots[i];
    }
  float slotTotal = spacing * static_cast<float>(kids.size() - 1);
  for (float s : slots) slotTotal += s;
  // Alignment moves the whole run only when the slots don't fill the inner length. If they
  // overflow it, the offset is negative, so a centred run sticks out equally at both ends.
  float pos = startMain + (innerMain - slotTotal) * AlignmentFraction(mainAxis_);

  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform* c = kids[i];
    // Within its slot a child not stretched by the group sits by the alignment.
    float inSlot = (slots[i] - sizes[i]) * AlignmentFraction(mainAxis_);
    SetChildAlongAxis(c, mainAxis_, pos + inSlot, Controls(mainAxis_) ? sizes[i] : -1);
    pos += slots[i] + spacing;

    Rect cr = c->rect();
    float cs = crossAxis == 0 ? cr.width : cr.height;
    // A controlled child fills the cross axis when expanding; otherwise it gets its preferred
    // size, capped at the inner room.
    if (Controls(crossAxis)) cs = Expands(crossAxis) ? innerCross : std::min(ChildPreferred(c, crossAxis), innerCross);
    float cpos = startCross + (innerCross - cs) * AlignmentFraction(crossAxis);
    SetChildAlongAxis(c, crossAxis, cpos, Controls(crossAxis) ? cs : -1);
  }
}

}  // namespace twelve
