// Fits a UI rectangle to the screen's safe area once, when it is created (clear of notches and bars).
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class SafeAreaFitter : public Component {
 public:
  void Awake() override;
};

}  // namespace twelve
