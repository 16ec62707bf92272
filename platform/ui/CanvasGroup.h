// Alpha and input settings for a whole subtree: alpha multiplies down the tree; a group that is not
// interactable disables the widgets below it; one that does not block raycasts lets the pointer
// through everything below it.
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace twelve
