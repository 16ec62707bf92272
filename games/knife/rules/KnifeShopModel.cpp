/*
 * Applies taps, purchases and the roulette to the stored progress, while the mark and the running
 * roulette live only in this object. A roulette goes through StartRoulette, Step and
 * FinishRoulette in that order; the price is tested at the start but charged at the end.
 */
#include "games/knife/rules/KnifeShopModel.h"

#include <algorithm>

namespace twelve::knife {

KnifeShopModel::KnifeShopModel(KnifeProgress& progress, int knifeCount, ShopPrices prices)
    : progress_(progress), knifeCount_(std::max(1, knifeCount)), prices_(prices) {}

void KnifeShopModel::Mark(int index) {
  if (index >= 0 && index < knifeCount_) marked_ = index;
}

int KnifeShopModel::UnlockedCount() const {
  int n = 0;
  for (int i = 0; i < knifeCount_; ++i) n += Unlocked(i) ? 1 : 0;
  return n;
}

ShopClick KnifeShopModel::Click(int index) {
  ShopClick click;
  if (index < 0 || index >= knifeCount_) return click;
  bool unlocked = Unlocked(index);
  // Tested before the mark moves, so tapping an unmarked, unlocked knife only marks and chooses
  // it, and a second tap closes the panel.
  if (unlocked && marked_ == index) {
    click.closePanel = true;
    click.confirmSfx = true;
  }
  if (marked_ != index) {
    marked_ = index;
    if (!unlocked) click.lockSfx = true;
  }
  if (unlocked) {
    progress_.SetSelectedKnifeIndex(index);
    click.unlockSfx = true;
  }
  return click;
}

bool KnifeShopModel::UnlockMarked() {
  // Refused during a roulette, whose price is still to be taken from the same apples.
  if (rouletteRunning_ || marked_ < 0) return false;
  if (progress_.Apple() < prices_.UnlockPrice || Unlocked(marked_)) return false;
  progress_.SetApple(progress_.Apple() - prices_.UnlockPrice);
  progress_.SetKnifeUnlocked(marked_, true);
  progress_.SetSelectedKnifeIndex(marked_);
  return true;
}

bool KnifeShopModel::StartRoulette() {
  if (rouletteRunning_ || progress_.Apple() < prices_.UnlockRandomPrice) return false;
  locked_.clear();
  // Clearing the old pick lets FinishRoulette return -1 without charging if no step was made.
  lastPick_ = -1;
  for (int i = 0; i < knifeCount_; ++i)
    if (!Unlocked(i)) locked_.push_back(i);
  if (locked_.empty()) return false;
  rouletteRunning_ = true;
  return true;
}

bool KnifeShopModel::Step(common::RandomSource& random) {
  if (!rouletteRunning_ || locked_.empty()) return false;
  // The draw is a position in locked_, not a knife index: with knives 2, 5 and 6 locked, position
  // 1 picks knife 5.
  lastPick_ = locked_[static_cast<size_t>(common::DrawInRange(&random, 0, static_cast<int>(locked_.size())))];
  if (marked_ == lastPick_) return false;
  marked_ = lastPick_;
  return true;
}

int KnifeShopModel::FinishRoulette() {
  if (!rouletteRunning_) return -1;
  rouletteRunning_ = false;
  if (lastPick_ < 0) return -1;
  progress_.SetApple(progress_.Apple() - prices_.UnlockRandomPrice);
  progress_.SetKnifeUnlocked(lastPick_, true);
  progress_.SetSelectedKnifeIndex(lastPick_);
  marked_ = lastPick_;
  return lastPick_;
}

}  // namespace twelve::knife
