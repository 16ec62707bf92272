// Base of the layout groups: places the active children of this rect in sibling order inside the
// padding. Children are pinned to the group's upper-left corner and positioned from there.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/gfx/Graphics.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"

namespace twelve {

class LayoutGroup : public Component, public ILayoutController {
 public:
  struct Padding { float left = 0, right = 0, top = 0, bottom = 0; };
  Padding padding;
  TextAlign childAlignment = TextAlign::UpperLeft;

  Phase LayoutPhase() const override { return Phase::Arrange; }
  // The size the children need, padding included (what a size fitter gives the group).
  virtual Vec2 PreferredSize() const = 0;

  // A child's min, preferred and flexible size along an axis (0 x, 1 y).
  static float ChildMin(RectTransform* child, int axis);
  static float ChildPreferred(RectTransform* child, int axis);
  static float ChildFlexible(RectTransform* child, int axis);

 protected:
  RectTransform* rectTransform() const { return UI::RectOf(gameObject()); }
  // Active children that take part in the layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Places a child along one axis: `pos` from the group's left (x) or top (y) edge, `size` when the
  // group controls the size (negative keeps the child's own).
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  // Alignment as a fraction along an axis: x 0 left .. 1 right, y 0 top .. 1 bottom.
  float AlignmentFraction(int axis) const;
};

// Rows (horizontal) or columns (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  void ApplyLayout() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace twelve
