/*
 * Follows the draw of the next die from its range to its value. The counts of values shown so far
 * set how many values may appear, weights around a target favour the near ones, and a random
 * number is looked up in the running total of the weights. DiceDraw also remembers its last
 * results, so a value that would come a third time in a row is replaced; tests that need a clean
 * history therefore start with a new object.
 */
#include "games/dicemerge/rules/DiceDraw.h"

#include <gtest/gtest.h>

#include <deque>

namespace twelve::dicemerge {
namespace {

// Hands out the given draws in order, then zeros.
struct ScriptedRandom : common::RandomSource {
  std::deque<int> draws;
  explicit ScriptedRandom(std::initializer_list<int> d) : draws(d) {}
  // The upper bound is ignored, so a scripted number arrives unchanged and the test must keep it
  // in range itself.
  int Range(int lo, int) override {
    if (draws.empty()) return lo;
    int v = draws.front();
    draws.pop_front();
    return v;
  }
  double Value() override { return 0; }
};

TEST(DiceDrawTest, TheRangeFollowsTheFirstValueNeverShown) {
  struct Case {
    const char* name;
    ShownCounts shown;
    int n;
  };
  // The range is the first unseen value less one, held between 3 and 6: first unseen 5 gives 4, a
  // gap at 2 gives 1 and is raised to 3, and with nothing unseen the limit of 6 applies.
  const Case cases[] = {
      {"nothing emptied yet: value 0 unseen", {0, 5, 5, 5, 5, 5, 5, 5, 5}, 3},
      {"up to 4 shown", {1, 1, 1, 1, 1, 0, 0, 0, 0}, 4},
      {"up to 6 shown", {1, 1, 1, 1, 1, 1, 1, 0, 0}, 6},
      {"a gap at 2", {1, 1, 0, 1, 1, 1, 1, 0, 0}, 3},
      {"everything shown", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawRange(c.shown), c.n);
  }
}

TEST(DiceDrawTest, WeightsFavourTheNearestValuesAndRoundHalvesToEven) {
  struct Case {
    const char* name;
    int n;
    float target;
    int growth;
    std::vector<int> weights;
  };
  // With target 1 and growth 20, value 2 is one step away and weighs 100 / 20 = 5, value 3 two
  // steps away 100 / 40 = 2.5, which rounds to the even 2.
  const Case cases[] = {
      {"the worked example", 4, 2.25f, 2, {50, 100, 100, 33}},
      {"2.5 rounds down to 2", 3, 1.0f, 20, {100, 5, 2}},
      {"3.5 rounds up to 4", 5, 1.0f, 14, {100, 7, 4, 2, 2}},
      {"two nearest values both weigh 100", 4, 2.5f, 1, {100, 100, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawWeights(c.n, c.target, c.growth), c.weights);
  }
  // Growth divides the weights, so 0 must be refused.
  EXPECT_FALSE(ValidGrowth(0));
  EXPECT_FALSE(ValidGrowth(101));
  EXPECT_TRUE(ValidGrowth(1));
}

TEST(DiceDrawTest, TheTargetComesFromThePieceJustDealt) {
  EXPECT_FLOAT_EQ(DrawTarget(1.0, 2, 3), 3.0f);
  EXPECT_FLOAT_EQ(DrawTarget(1.5, 3, std::nullopt), 3.0f);
}

TEST(DiceDrawTest, CumulativeLookupMapsEachDrawToTheSmallestValueReachingIt) {
  // Worked example: cumulative 50, 150, 250, 283.
  struct Case {
    int r, value;
  };
  // Limits are inclusive, so 50 still gives 1 and 51 gives 2. With a total of 283 the largest draw
  // is 282.
  for (Case c : {Case{0, 1}, Case{50, 1}, Case{51, 2}, Case{150, 2}, Case{151, 3}, Case{250, 3}, Case{251, 4}, Case{282, 4}}) {
    SCOPED_TRACE(c.r);
    DiceDraw draw;
    ScriptedRandom random{c.r};
    EXPECT_EQ(draw.Draw(random, 4, 2.25f, 2), c.value);
  }
}

TEST(DiceDrawTest, NoValueComesOutThreeTimesInARow) {
  DiceDraw draw;
  // 1, 1, then 1 again is redrawn and the next draw (2) comes out; the run restarts from 2.
  ScriptedRandom random{0, 10, 20, 100, 100};
  EXPECT_EQ(draw.Draw(random, 4, 2.25f, 2), 1);
  EXPECT_EQ(draw.Draw(random, 4, 2.25f, 2), 1);
  EXPECT_EQ(draw.Draw(random, 4, 2.25f, 2), 2);
  EXPECT_EQ(draw.Draw(random, 4, 2.25f, 2), 2);
  EXPECT_EQ(draw.LastRd(), 2);
}

TEST(DiceDrawTest, ASourceStuckOnOneValueDoesNotHangTheDeal) {
  // Each draw from this source maps to value 1, so redrawing alone would loop forever after two of
  // them; Draw has to give up and change the value.
  struct Zero : common::RandomSource {
    int Range(int lo, int) override { return lo; }
    double Value() override { return 0; }
  } zero;
  DiceDraw draw;
  std::vector<int> values;
  for (int i = 0; i < 6; ++i) values.push_back(draw.Draw(zero, 3, 1.0f, 2));
  for (size_t i = 2; i < values.size(); ++i)
    EXPECT_FALSE(values[i] == values[i - 1] && values[i] == values[i - 2]) << "at " << i;
}

TEST(DiceDrawTest, SeededDrawsStayInRangeAndFollowTheTarget) {
  common::SeededRandom random(2024);
  DiceDraw draw;
  int counts[7] = {};
  for (int i = 0; i < 3000; ++i) {
    int v = draw.Draw(random, 5, 4.0f, 2);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    ++counts[v];
  }
  // Weights 17, 25, 50, 100, 50: the target value comes out most.
  for (int v = 1; v <= 5; ++v) {
    if (v == 4) continue;
    // The target has 100 of 242 weight and the next best 50. The limit on repeats trims the lead,
    // but over 3000 draws it remains.
    EXPECT_GT(counts[4], counts[v]) << v;
  }
}

}  // namespace
}  // namespace twelve::dicemerge
