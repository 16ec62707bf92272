// Fits a rect to its content's preferred size.
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"

namespace twelve {

// Resizes the object's own rect on each constrained axis, asking the enabled layout group on the
// same object, or LayoutGroup's child queries, for the size.
void ContentSizeFitter::ApplyLayout() {
  RectTransform* rt = UI::RectOf(gameObject());
  if (!rt) return;
  LayoutGroup* group = GetComponent<LayoutGroup>();
  if (group && !group->enabled()) group = nullptr;
  FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    // MinSize bypasses the group: ChildMin reads only the layout element and yields 0 without one.
    float size = modes[axis] == FitMode::MinSize ? LayoutGroup::ChildMin(rt, axis)
                 : group ? (axis == 0 ? group->PreferredSize().x : group->PreferredSize().y)
                         : LayoutGroup::ChildPreferred(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
  }
}

}  // namespace twelve
