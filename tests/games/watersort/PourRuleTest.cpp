// The pour rule on small boards: partial pours, the selection switch, undo as the reverse pour, and the
// valid-move and win checks.
#include <gtest/gtest.h>

#include "games/watersort/rules/PourRule.h"
#include "tests/games/watersort/BoardText.h"

namespace twelve::watersort::test {
namespace {

TEST(WaterSortPourRule, PoursTheTopRunAsFarAsItFitsOrSwitchesTheSelection) {
  struct Case {
    const char* name;
    const char* board;  // bottle 0 is the selected source, bottle 1 the tapped target
    bool pour;
    int amount;
    const char* after;  // the board after the pour ("" when nothing is poured)
  };
  const Case cases[] = {
      {"three reds onto two reds move two", "bccc|cc", true, 2, "bc|cccc"},
      {"whole run into an empty bottle", "abbb|", true, 3, "a|bbb"},
      {"only the top run goes", "aabb|", true, 2, "aa|bb"},
      {"one unit of room takes one", "cc|abc", true, 1, "c|abcc"},
      {"full target takes the selection", "a|bbba", false, 0, ""},
      {"different top takes the selection", "aab|ba", false, 0, ""},
      {"full source of one colour into empty", "dddd|", true, 4, "|dddd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Bottle> board = BoardFromText(c.board);
    const PourDecision d = DecidePour(board[0], board[1]);
    EXPECT_EQ(d.pour, c.pour);
    EXPECT_EQ(d.amount, c.amount);
    if (!d.pour) continue;
    EXPECT_EQ(MoveUnits(board[0], board[1], d.amount), d.amount);
    EXPECT_EQ(BoardToText(board), c.after);
  }
}

TEST(WaterSortPourRule, UndoPoursTheSameUnitsBack) {
  const char* const starts[] = {"bccc|cc|", "abbb||a", "aabb||c"};
  for (const char* start : starts) {
    SCOPED_TRACE(start);
    std::vector<Bottle> board = BoardFromText(start);
    const PourDecision d = DecidePour(board[0], board[1]);
    ASSERT_TRUE(d.pour);
    const HistoryMove move{0, 1, d.amount};
    MoveUnits(board[move.FromBottleID], board[move.ToBottleID], move.Count);
    const HistoryMove back = ReversePour(move);
    EXPECT_EQ(back, (HistoryMove{1, 0, d.amount}));
    EXPECT_EQ(MoveUnits(board[back.FromBottleID], board[back.ToBottleID], back.Count), d.amount);
    EXPECT_EQ(BoardToText(board), start);
  }
}

TEST(WaterSortPourRule, MoveUnitsStopsAtAnEmptySourceOrAFullTarget) {
  std::vector<Bottle> board = BoardFromText("ab|ccc");
  EXPECT_EQ(MoveUnits(board[0], board[1], 4), 1);
  EXPECT_EQ(BoardToText(board), "a|cccb");
  board = BoardFromText("a|");
  EXPECT_EQ(MoveUnits(board[0], board[1], 3), 1);
  EXPECT_EQ(BoardToText(board), "|a");
}

TEST(WaterSortPourRule, ValidMoveAndWinChecks) {
  struct Case {
    const char* board;
    bool valid, win;
  };
  const Case cases[] = {
      {"aaaa|bbbb|", true, true},        // an empty bottle always allows a pour
      {"aaaa|bbbb", false, true},        // sorted and stuck is still a win
      {"abab|baba", false, false},       // two full bottles can give but not take
      {"abab|bab", true, false},         // the partial bottle's top matches a full one's
      {"abc|dcb|bca", false, false},    // no two matching tops where one has room
      {"abc|dcb|ab", true, false},       // two partial bottles with the same top
      {"aaa|a", true, false},            // sorted colours in two bottles is not done
      {"aaaa|bbbb|bbb", true, false},    // a short bottle of one colour is not done
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    const std::vector<Bottle> board = BoardFromText(c.board);
    EXPECT_EQ(CheckValidMove(board), c.valid);
    EXPECT_EQ(CheckWin(board), c.win);
  }
}

}  // namespace
}  // namespace twelve::watersort::test
