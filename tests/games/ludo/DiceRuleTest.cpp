/*
 * Checks the dice rule with scripted draws, where the exact sequence matters, and with seeded
 * ones, where the range and spread do.
 */
#include "games/ludo/rules/DiceRule.h"

#include <gtest/gtest.h>

#include <deque>

namespace twelve::ludo {
namespace {

struct ScriptedRandom : common::RandomSource {
  std::deque<int> values;
  int Range(int lo, int) override {
    if (values.empty()) return lo;
    int v = values.front();
    values.pop_front();
    return v;
  }
  double Value() override { return 0; }
};

TEST(LudoDiceTest, SevenOtherValuesInARowMakeTheEighthASix) {
  ScriptedRandom random;
  // The eighth draw, a 3, is still consumed and replaced by a 6, which is why the ninth roll reads
  // 4 and not 3.
  random.values = {1, 2, 3, 4, 5, 1, 2, 3, 4};
  DiceRule dice;
  std::vector<int> rolls;
  for (int i = 0; i < 9; ++i) rolls.push_back(dice.Roll(random, -1));
  EXPECT_EQ(rolls, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 6, 4}));
}

TEST(LudoDiceTest, ASixRestartsTheCountAndAPresetWins) {
  ScriptedRandom random;
  random.values = {1, 1, 1, 6, 2, 2, 2, 2, 2, 2};
  DiceRule dice;
  for (int i = 0; i < 4; ++i) dice.Roll(random, -1);
  EXPECT_EQ(dice.CountNot6(), 0);
  EXPECT_EQ(dice.Roll(random, 6), 6);
  // Presets count like drawn rolls: the 6 leaves the count at 0 and this 3 raises it to 1.
  EXPECT_EQ(dice.Roll(random, 3), 3);
  EXPECT_EQ(dice.CountNot6(), 1);
}

TEST(LudoDiceTest, SeededRollsStayOnTheDice) {
  common::SeededRandom random(11);
  DiceRule dice;
  bool seen[7] = {};
  for (int i = 0; i < 600; ++i) {
    int v = dice.Roll(random, -1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen[v] = true;
  }
  for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << v;
}

}  // namespace
}  // namespace twelve::ludo
