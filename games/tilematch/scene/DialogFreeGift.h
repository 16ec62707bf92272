// The free-booster dialog: a rewarded video gives two of each booster.
#pragma once

#include "games/tilematch/scene/Popup.h"

namespace twelve::tilematch {

class DialogFreeGift : public Popup {
 public:
  static constexpr int kGift = 2;
  void OnButtonWatch();
  void OnButtonClose() { Hide(); }
  void ReceiveReward();
};

}  // namespace twelve::tilematch
