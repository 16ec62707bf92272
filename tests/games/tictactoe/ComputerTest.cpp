// The pattern-scoring opponent: its segment strings, the difficulty gating and the pick among tied cells.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/tictactoe/rules/Computer.h"
#include "games/tictactoe/rules/PatternTable.h"
#include "tests/games/tictactoe/Fixtures.h"

namespace twelve::tictactoe {
namespace {

using test::Cells;
using test::ScriptedRandom;

constexpr int kEasy = 0, kMedium = 1, kHard = 2;

// Every cell the opponent may pick, as (column, row).
std::set<std::pair<int, int>> Choices(const CellGrid& cells, int toWin, int difficulty) {
  std::set<std::pair<int, int>> choices;
  for (const BoxValue& box : Computer(cells, toWin, difficulty).GetAvailbleBoxs())
    choices.insert({box.point.y, box.point.x});
  return choices;
}

TEST(PatternComputer, ThreeByThreeChoicesByDifficulty) {
  struct ChoiceCase {
    const char* name;
    std::vector<std::string> rows;
    int difficulty;
    std::set<std::pair<int, int>> expected;
  };
  const ChoiceCase cases[] = {
      {"easy completes its own line", {"xx.", "oo.", "..."}, kEasy, {{2, 0}}},
      {"easy does not block: every touching cell ties",
       {"oo.", "x..", "..."},
       kEasy,
       {{2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}},
      {"medium blocks", {"oo.", "x..", "..."}, kMedium, {{2, 0}}},
      {"medium prefers winning and blocking to winning", {"xx.", ".x.", "oo."}, kMedium, {{2, 2}}},
      {"easy sees only the wins", {"xx.", ".x.", "oo."}, kEasy, {{2, 0}, {2, 2}}},
      {"medium has no positional rows",
       {"...", ".o.", "..."},
       kMedium,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {"hard prefers the corners", {"...", ".o.", "..."}, kHard, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
      {"easier than easy plays as easy", {"oo.", "x..", "..."}, -1, {{2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Choices(Cells(c.rows), 3, c.difficulty), c.expected);
  }
}

TEST(PatternComputer, SegmentStringsReadOutwardNearestFirst) {
  struct DirectionCase {
    const char* name;
    std::string row;  // one row of a 6x6 board, win length 4
    int column;
    int difficulty;
    int expected;
  };
  const DirectionCase cases[] = {
      // B = "0xx" read from the candidate: "0xxC" scores at easy; the board-order "xx0C" would not.
      {"left-hand string", "xx....", 3, kEasy, 40000},
      // ...plus "00C0" (hard) and "0C0x" (medium).
      {"left-hand string at hard", "xx....", 3, kHard, 40000 + 100 + 1000},
      // "Cxx0" alone at the board's edge.
      {"forward window", ".xx...", 0, kEasy, 40000},
      // "Cxx0" and the middle window F[1] F[0] C B[0] = "xxC0".
      {"middle window xxC0", "..xx..", 1, kEasy, 40000 + 40000},
      // "Cox0" and the middle window "xoC0": the forward list keeps its letters' order.
      {"opponent in the forward list", "..ox..", 1, kHard, 200 + 200},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows(6, "......");
    rows[2] = c.row;
    const CellGrid cells = Cells(rows);
    EXPECT_EQ(Computer(cells, 4, c.difficulty).FindHorizontal(2, c.column), c.expected);
  }
}

TEST(PatternComputer, TiedBestCellsAreEquallyLikely) {
  // Center O on 3x3 at easy: all eight cells tie and each pick index names a different one.
  const CellGrid cells = Cells({"...", ".o.", "..."});
  Computer computer(cells, 3, kEasy);
  std::set<std::pair<int, int>> picked;
  for (int k = 0; k < 8; ++k) {
    ScriptedRandom random({k});
    const std::optional<Point> move = computer.FindingAway(random);
    ASSERT_TRUE(move);
    EXPECT_EQ(random.counts, std::vector<int>{8});  // one uniform pick over all eight
    picked.insert({move->x, move->y});
  }
  EXPECT_EQ(picked.size(), 8u);
  // Pick 0 is the first in row-major order; the result is (column, row) although boxes hold (row, column).
  ScriptedRandom first({1});
  EXPECT_EQ(computer.FindingAway(first), Point(1, 0));
  EXPECT_EQ(computer.maxPoint, Point(0, 1));
}

TEST(PatternComputer, NeverPicksAnIsolatedCell) {
  // Only the cells next to the lone mark are candidates, however the others would score.
  std::vector<std::string> rows(6, "......");
  rows[0] = "o.....";
  const std::set<std::pair<int, int>> expected = {{1, 0}, {0, 1}, {1, 1}};
  for (int difficulty : {kEasy, kMedium, kHard}) {
    std::set<std::pair<int, int>> chosen = Choices(Cells(rows), 4, difficulty);
    for (const auto& cell : chosen) EXPECT_TRUE(expected.count(cell)) << cell.first << "," << cell.second;
  }
  CellGrid empty(3);
  ScriptedRandom random;
  EXPECT_FALSE(Computer(empty, 3, kHard).FindingAway(random));
}

TEST(PatternTable, NamesEveryStringOfOneCandidateOnce) {
  // Every string over {x, o, 0} with one C is listed, so no segment falls through to a silent 0 by a
  // transcription slip; a few rows checked by their gating.
  const std::string letters = "xo0";
  int listed3 = 0, listed4 = 0;
  for (int length : {3, 4}) {
    std::string s(length, '0');
    for (int c = 0; c < length; ++c) {
      const int others = length - 1;
      int combos = 1;
      for (int k = 0; k < others; ++k) combos *= 3;
      for (int v = 0; v < combos; ++v) {
        int rest = v;
        for (int k = 0; k < length; ++k) {
          if (k == c) {
            s[k] = 'C';
            continue;
          }
          s[k] = letters[rest % 3];
          rest /= 3;
        }
        if (PatternTable::Get().Find(s) != nullptr) ++(length == 3 ? listed3 : listed4);
      }
    }
  }
  EXPECT_EQ(listed3, 27);
  EXPECT_EQ(listed4, 108);
  const PatternTable& table = PatternTable::Get();
  EXPECT_EQ(table.Score("oCo", kEasy), 0);
  EXPECT_EQ(table.Score("oCo", kMedium), 800000);
  EXPECT_EQ(table.Score("C0x", kMedium), 0);
  EXPECT_EQ(table.Score("C0x", kHard), 12000);
  EXPECT_EQ(table.Score("oooC", kEasy), 400000);
  EXPECT_EQ(table.Score("xoxC", kEasy), 0);
  EXPECT_EQ(table.Score("xoxC", kMedium), 21000);
  EXPECT_EQ(table.Score("o00C", kMedium), 0);
  EXPECT_EQ(table.Score("o00C", kHard), 100);
  EXPECT_EQ(table.Score("xxxxC", kHard), 0);
}

}  // namespace
}  // namespace twelve::tictactoe
