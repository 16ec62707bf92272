// The solver on boards small enough to check by hand: it finds a sequence the pour rule accepts, and
// reports none for boards that cannot be sorted.
#include <gtest/gtest.h>

#include "tests/games/watersort/BoardText.h"
#include "tools/watersort/Solver.h"

namespace twelve::watersort::test {
namespace {

TEST(WaterSortSolver, SortsWhatCanBeSortedAndNothingElse) {
  struct Case {
    const char* board;
    bool solvable;
  };
  const Case cases[] = {
      {"a|aaa", true},
      {"aabb|bbaa|", true},
      {"abab|baba||", true},
      {"abcd|bcda|cdab|dabc||", true},
      {"abab|baba", false},     // no room to move at all
      {"aab|bba|abc", false},  // room left, but no two tops match
      {"aaaa|bbbb", true},      // already sorted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    const std::vector<Bottle> board = BoardFromText(c.board);
    const SolveResult result = Solve(board);
    EXPECT_FALSE(result.gaveUp);
    ASSERT_EQ(result.moves.has_value(), c.solvable);
    if (c.solvable) {
      EXPECT_TRUE(Replays(board, *result.moves));
    }
  }
}

TEST(WaterSortSolver, ReplayRejectsIllegalOrUnfinishedSequences) {
  const std::vector<Bottle> board = BoardFromText("aabb|bbaa|");
  EXPECT_TRUE(Replays(board, {{0, 2, 2}, {1, 0, 2}, {2, 1, 2}}));
  EXPECT_FALSE(Replays(board, {{0, 2, 2}, {1, 0, 2}}));             // not sorted yet
  EXPECT_FALSE(Replays(board, {{0, 2, 1}, {0, 2, 1}, {1, 0, 2}}));  // a pour moves the whole run
  EXPECT_FALSE(Replays(board, {{0, 1, 2}}));                        // different tops
  EXPECT_FALSE(Replays(board, {{0, 7, 2}}));                        // no such bottle
}

}  // namespace
}  // namespace twelve::watersort::test
