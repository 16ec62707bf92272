// The tutorial's hand: a finger that sweeps beside the cue ball, showing the drag that turns the cue.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::pool {

class PoolTable;

class TutorialHand : public Component {
 public:
  Ref<PoolTable> Table;
  float Period = 1.6f;  // seconds of one sweep there and back
  float Sweep = 3.0f;   // table units either side

  // Shown with its animation started from the beginning ("Tutorial Finger Show").
  void Show();
  void Hide();
  void Update() override;

 private:
  float phase_ = 0;
};

}  // namespace twelve::pool
