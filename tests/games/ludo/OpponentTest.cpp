#include "games/ludo/rules/Opponent.h"

#include <gtest/gtest.h>

#include <set>

namespace twelve::ludo {
namespace {

// A path of 57 squares: safe at 0, 8, 13, 21, 26, 34, 39, 47; the final square at 56; enemies where listed.
struct Board : OpponentBoard {
  std::set<int> enemies;
  std::set<int> safe = {0, 8, 13, 21, 26, 34, 39, 47};
  int PathLength() const override { return 57; }
  bool IsSafe(int i) const override { return safe.count(i) > 0; }
  bool IsFinish(int i) const override { return i == 56; }
  bool HoldsOtherColour(int i) const override { return enemies.count(i) > 0; }
};

OpponentToken At(int index, bool movable = true) { return {index, false, movable}; }
OpponentToken Home() { return {0, true, false}; }

TEST(LudoOpponentTest, ForcedRulesComeBeforeTheScore) {
  Board board;
  board.enemies = {20};
  Opponent ai(board);
  struct Case {
    const char* name;
    std::vector<OpponentToken> tokens;
    int dice, pick;
  };
  const Case cases[] = {
      {"a six with every token home releases the first", {Home(), Home(), Home(), Home()}, 6, 0},
      {"one token out and a non-six moves it", {Home(), At(15), Home(), Home()}, 3, 1},
      {"a six with a capture available still releases a token", {At(14), Home(), At(30), Home()}, 6, 1},
      {"nothing can move", {Home(), Home(), Home(), Home()}, 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<OpponentToken> tokens = c.tokens;
    if (c.dice == 6)
      for (auto& t : tokens) t.movable = true;
    EXPECT_EQ(ai.Choose(tokens, c.dice), c.pick);
  }
}

TEST(LudoOpponentTest, TheMoveIsWorthItsGainsLessTheDangerLeftToTheOthers) {
  Board board;
  board.enemies = {10, 17};
  Opponent ai(board);
  // A stands safe on 8 and would land safe on 13 with the enemy on 10 behind it; B on 12 is in reach of
  // that enemy and would capture on 17 with nothing behind.
  std::vector<OpponentToken> tokens = {At(8), At(12), Home(), Home()};
  EXPECT_EQ(ai.GetFinalScore(0, tokens, {0, 1}, 5), 25 + 0 - 25);
  EXPECT_EQ(ai.GetFinalScore(1, tokens, {0, 1}, 5), 20 + 20 - 0);
  EXPECT_EQ(ai.Choose(tokens, 5), 1);
  EXPECT_EQ(ai.lastBest, 40);
}

TEST(LudoOpponentTest, ScoresOfSingleTests) {
  Board board;
  board.enemies = {5};
  Opponent ai(board);
  EXPECT_GE(ai.GetMoveScore(At(52), 4), 35);         // reaches the final square
  EXPECT_EQ(ai.IsNoTokenBehind(At(3), 3), 0);         // landing on 6, the enemy on 5 is right behind
  EXPECT_EQ(ai.IsNoTokenBehind(At(3), 1), 1);         // landing on 4, the enemy is ahead
  EXPECT_EQ(ai.IsInBeatRange(At(3)), 0);              // nothing behind 3
  EXPECT_EQ(ai.IsInBeatRange(At(11)), 1);             // 5 is six behind
  EXPECT_EQ(ai.IsInBeatRange(At(12)), 0);             // seven behind is out of reach
  EXPECT_EQ(ai.IsBeatsOther(At(2), 3), 1);
  board.safe.insert(5);
  EXPECT_EQ(ai.IsBeatsOther(At(2), 3), 0);            // nobody is captured on a safe square
  EXPECT_EQ(ai.GetStayRiskScore(At(8)), 0);           // safe where it stands
}

TEST(LudoOpponentTest, EqualScoresGoToTheFirstTokenInHomeOrder) {
  Board board;
  Opponent ai(board);
  std::vector<OpponentToken> tokens = {At(30), At(40), At(44), Home()};
  EXPECT_EQ(ai.Choose(tokens, 2), 0);
}

}  // namespace
}  // namespace twelve::ludo
