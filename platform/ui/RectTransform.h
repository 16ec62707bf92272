// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle. Its local
// translation follows from the layout, so resizing a parent moves and stretches its children.
#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace twelve {

class RectTransform : public Transform {
 public:
  // Fractions of the parent rect (0,0 lower-left .. 1,1 upper-right). Equal min and max pin a point,
  // different ones stretch along that axis.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The point of this rect (0..1) that anchoredPosition places and that rotation and scale turn about.
  Vec2 pivot{0.5f, 0.5f};
  // Offset of the pivot from the anchor reference point, in parent units.
  Vec2 anchoredPosition;
  // Size added to the anchor span (the size itself when both anchors are equal).
  Vec2 sizeDelta{100, 100};

  // The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
  Rect rect() const;
  // The parent's rect, or an empty rect at the origin when the parent is not a UI rect.
  Rect ParentRect() const;
  RectTransform* parentRect() const;
  // Corners in world (scene pixel) space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> WorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldBounds() const;
  // True when the world point lies inside the (possibly rotated) rect.
  bool ContainsWorldPoint(Vec2 world) const;

  // Makes the size along axis 0 (x) or 1 (y) equal to `size`, keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Distances of the lower-left and upper-right edges from their anchors (a stretched rect's insets).
  Vec2 lowerLeftInset() const;
  Vec2 upperRightInset() const;
  void SetLowerLeftInset(Vec2 inset);
  void SetUpperRightInset(Vec2 inset);
  // Stretches over the whole parent (anchors 0..1, no insets).
  void StretchToParent();

  // Writes to localPosition (Translate, SetPosition) move anchoredPosition by the same amount, so code
  // that places UI objects through the plain transform still works. After a change of parent, a
  // rewritten localPosition (a reparent that keeps the world position) is taken as it stands; an
  // untouched one keeps the anchored layout.
  Vec3 EffectiveLocalPosition() const override;

 private:
  Vec2 LayoutPosition() const;
  mutable Vec2 synced_;  // localPosition as last derived from the layout
  mutable const Transform* syncedParent_ = nullptr;  // the parent it was derived under
};

namespace UI {
// A new object with a RectTransform under `parent` (a root when null).
GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
RectTransform* RectOf(GameObject* go);
RectTransform* RectOf(Component* c);
}  // namespace UI

}  // namespace twelve
