// Size wishes of one child of a layout group (a negative value means "not set"), or its wish to be
// left out of the layout altogether.
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace twelve
