/*
 * Checks the knife shop's rules: taps that choose, confirm or only mark a knife, the purchase of
 * the marked knife, and the roulette that unlocks a random locked one. Click sets the mark that
 * UnlockMarked then buys, while a roulette runs as StartRoulette, the counted Steps and
 * FinishRoulette. Results land in KnifeProgress, where the tests read apples, unlocks and
 * selection back.
 */
#include <gtest/gtest.h>

#include "games/knife/rules/KnifeShopModel.h"

namespace twelve::knife {
namespace {

// Members are initialised in the order they are declared, so store must come before progress,
// which is built on it, and progress before model.
struct Shop {
  explicit Shop(int apples, int knives = 6) : progress(store), model(progress, knives) { progress.SetApple(apples); }
  MapKeyStore store;
  KnifeProgress progress;
  KnifeShopModel model;
};

TEST(KnifeShop, UnlockNowPrice) {
  // The price is 250: one apple short changes nothing, the exact sum leaves 0, and 600 leaves 350.
  // A bought knife is also selected.
  struct Row {
    int apples;
    bool bought;
    int left;
  } rows[] = {{249, false, 249}, {250, true, 0}, {600, true, 350}};
  for (const Row& r : rows) {
    Shop s(r.apples);
    s.model.Click(2);
    EXPECT_EQ(s.model.UnlockMarked(), r.bought) << r.apples;
    EXPECT_EQ(s.progress.Apple(), r.left) << r.apples;
    EXPECT_EQ(s.progress.KnifeUnlocked(2), r.bought) << r.apples;
    EXPECT_EQ(s.progress.SelectedKnifeIndex(), r.bought ? 2 : 0) << r.apples;
  }
  Shop owned(900);
  owned.model.Click(0);  // already unlocked: costs nothing
  EXPECT_FALSE(owned.model.UnlockMarked());
  EXPECT_EQ(owned.progress.Apple(), 900);
}

TEST(KnifeShop, TappingItems) {
  Shop s(0);
  s.progress.SetKnifeUnlocked(3, true);
  ShopClick c = s.model.Click(3);  // an unlocked knife: chosen
  EXPECT_FALSE(c.closePanel);
  EXPECT_TRUE(c.unlockSfx);
  EXPECT_EQ(s.progress.SelectedKnifeIndex(), 3);
  c = s.model.Click(3);  // again: confirmed, the panel closes
  EXPECT_TRUE(c.closePanel);
  EXPECT_TRUE(c.confirmSfx);
  c = s.model.Click(4);  // a locked knife: only marked
  EXPECT_TRUE(c.lockSfx);
  EXPECT_FALSE(c.unlockSfx);
  EXPECT_EQ(s.model.marked(), 4);
  EXPECT_EQ(s.progress.SelectedKnifeIndex(), 3);
  // A second tap on a marked locked knife neither closes the panel nor plays the lock sound again.
  c = s.model.Click(4);
  EXPECT_FALSE(c.closePanel);
  EXPECT_FALSE(c.lockSfx);
  // An index beyond the six knives is ignored and leaves the mark on 4.
  EXPECT_FALSE(s.model.Click(99).unlockSfx);
  EXPECT_EQ(s.model.marked(), 4);
}

TEST(KnifeShop, RouletteUnlocksItsLastPick) {
  Shop s(260, 5);
  s.progress.SetKnifeUnlocked(1, true);  // locked: 2, 3, 4
  ASSERT_TRUE(s.model.StartRoulette());
  EXPECT_EQ(s.model.StepCount(), 6);
  EXPECT_FALSE(s.model.UnlockMarked());  // nothing else spends apples meanwhile
  EXPECT_FALSE(s.model.StartRoulette());
  common::SeededRandom random(5);
  for (int i = 0; i < s.model.StepCount(); ++i) {
    s.model.Step(random);
    int m = s.model.marked();
    EXPECT_TRUE(m >= 2 && m <= 4) << m;
  }
  EXPECT_EQ(s.progress.Apple(), 260);  // charged after the steps
  int pick = s.model.marked();
  // The last marked knife is the one won, and the price is taken only here: 260 - 250 = 10.
  EXPECT_EQ(s.model.FinishRoulette(), pick);
  EXPECT_EQ(s.progress.Apple(), 10);
  EXPECT_TRUE(s.progress.KnifeUnlocked(pick));
  EXPECT_EQ(s.progress.SelectedKnifeIndex(), pick);
  EXPECT_FALSE(s.model.rouletteRunning());
}

TEST(KnifeShop, RouletteRefusals) {
  Shop poor(249);
  EXPECT_FALSE(poor.model.StartRoulette());
  // Knife 0 is free from the start, so unlocking 1 and 2 completes a shop of three.
  Shop full(500, 3);
  full.progress.SetKnifeUnlocked(1, true);
  full.progress.SetKnifeUnlocked(2, true);
  EXPECT_TRUE(full.model.AllUnlocked());
  EXPECT_FALSE(full.model.StartRoulette());  // nothing locked: ends at once
  EXPECT_FALSE(full.model.rouletteRunning());
  EXPECT_EQ(full.progress.Apple(), 500);
  EXPECT_EQ(full.model.UnlockedCount(), 3);
}

}  // namespace
}  // namespace twelve::knife
