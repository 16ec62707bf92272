// A vibration fake for tests: records each pulse's length.
#pragma once

#include <vector>

#include "platform/sdk/Haptics.h"

namespace twelve {

class FakeHaptics : public Haptics {
 public:
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

}  // namespace twelve
