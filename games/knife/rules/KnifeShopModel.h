// The knife shop's rules over the stored progress: which knife is marked, choosing and confirming an
// unlocked knife, buying the marked one, and the roulette that buys a random locked knife. Prices are
// tested before anything is spent, and nothing can spend apples while the roulette runs.
#pragma once

#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/knife/rules/KnifeProgress.h"

namespace twelve::knife {

struct ShopPrices {
  int UnlockPrice = 250;
  int UnlockRandomPrice = 250;
};

// What a tap on an item asks the scene to do.
struct ShopClick {
  bool closePanel = false;  // the chosen knife was tapped again: confirm and close
  bool confirmSfx = false, lockSfx = false, unlockSfx = false;
};

class KnifeShopModel {
 public:
  KnifeShopModel(KnifeProgress& progress, int knifeCount, ShopPrices prices = {});

  int knifeCount() const { return knifeCount_; }
  const ShopPrices& prices() const { return prices_; }
  int marked() const { return marked_; }  // -1: none
  void Mark(int index);
  bool Unlocked(int index) const { return progress_.KnifeUnlocked(index); }
  int UnlockedCount() const;
  bool AllUnlocked() const { return UnlockedCount() == knifeCount_; }
  // The chosen knife, inside the list whatever the store holds.
  int Chosen() const { return progress_.SelectedKnifeIndexIn(knifeCount_); }

  ShopClick Click(int index);
  // Buys the marked knife; false (only the button sound) when it cannot be bought now.
  bool UnlockMarked();

  // The roulette: Start, then StepCount() steps of Step, then Finish. Start refuses when the apples are
  // short or a roulette runs, and ends at once (false) with no locked knife.
  bool rouletteRunning() const { return rouletteRunning_; }
  bool StartRoulette();
  int StepCount() const { return static_cast<int>(locked_.size()) * 2; }
  // One pick among the locked knives; true when it changed the mark (the step's sound).
  bool Step(common::RandomSource& random);
  // Charges the price, unlocks and chooses the last pick; returns its index (-1 without a pick).
  int FinishRoulette();

 private:
  KnifeProgress& progress_;
  int knifeCount_;
  ShopPrices prices_;
  int marked_ = -1;
  bool rouletteRunning_ = false;
  std::vector<int> locked_;
  int lastPick_ = -1;
};

}  // namespace twelve::knife
