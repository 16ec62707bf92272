// The exact-length win rule, its first-direction order and run ends, and the win line laid over a run.
#include <gtest/gtest.h>

#include <cmath>

#include "games/tictactoe/rules/WinLine.h"
#include "games/tictactoe/rules/WinRule.h"
#include "tests/games/tictactoe/Fixtures.h"

namespace twelve::tictactoe {
namespace {

using test::Cells;

// One position for the rule. Points are column first, then row, so {0, 2} is the lower left corner
// of a 3x3 board.
struct EndCase {
  const char* name;
  std::vector<std::string> rows;  // the board after the move
  Point point;
  int mark;
  int toWin;
  // Empty means play goes on. A first value of 1 is a win for O, 2 for X and -1 a draw; the points
  // are the two ends of the run.
  std::optional<GameEnd> expected;
};

// Where one mark closes two runs, the expected ends tell which direction was reported: in ooo /
// ..o / ..o the corner {2, 0} ends both a row and a column, and only the row's ends pass.
TEST(WinRule, ExactRunsWinInScanOrderAndFullBoardsDraw) {
  const EndCase cases[] = {
      {"a run of five does not win at length 4",
       {"oo.oo.", "......", "......", "......", "......", "......"},
       {2, 0},
       MARK_O,
       4,
       std::nullopt},
      {"joining 2 and 2 into 5 is no win",
       {"......", "xx.xx.", "......", "......", "......", "......"},
       {2, 1},
       MARK_X,
       4,
       std::nullopt},
      {"a row up to the edge wins", {"ooo", "x.x", "..."}, {1, 0}, MARK_O, 3, GameEnd{1, {0, 0}, {2, 0}}},
      {"X winning gives 2", {"o.x", "oxo", "x.."}, {0, 2}, MARK_X, 3, GameEnd{2, {2, 0}, {0, 2}}},
      {"the last empty cell completing a run wins",
       {"oxo", "xox", "xoo"},
       {2, 2},
       MARK_O,
       3,
       GameEnd{1, {0, 0}, {2, 2}}},
      {"a full board without a run draws", {"oxo", "oxx", "xoo"}, {2, 2}, MARK_O, 3, GameEnd{-1, {}, {}}},
      {"horizontal before vertical", {"ooo", "..o", "..o"}, {2, 0}, MARK_O, 3, GameEnd{1, {0, 0}, {2, 0}}},
      {"vertical before main diagonal", {"o..", "oo.", "o.o"}, {0, 0}, MARK_O, 3, GameEnd{1, {0, 0}, {0, 2}}},
      {"main diagonal before anti-diagonal", {"o.o", ".o.", "o.o"}, {1, 1}, MARK_O, 3, GameEnd{1, {0, 0}, {2, 2}}},
      {"anti-diagonal starts at its up-right end",
       {"..o", ".o.", "o.."},
       {1, 1},
       MARK_O,
       3,
       GameEnd{1, {2, 0}, {0, 2}}},
      {"an exact run of 6 on 11x11",
       {"...........", "...........", "..xxxxxx...", "...........", "...........", "...........", "...........",
        "...........", "...........", "...........", "..........."},
       {4, 2},
       MARK_X,
       6,
       GameEnd{2, {2, 2}, {7, 2}}},
      {"play goes on", {"o..", "...", "..."}, {0, 0}, MARK_O, 3, std::nullopt},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsEndGame(Cells(c.rows), c.point, c.mark, c.toWin), c.expected);
  }
}

TEST(WinLine, LaysOutEachArtFromTheRunEnds) {
  const float sizes[kArtCount] = {200, 100, 66, 54};
  struct LineCase {
    int art;
    Point start, end;
    float angle;
    float width;
    float cells;  // run length in pitches along its axis
    bool diagonal;
  };
  const LineCase cases[] = {
      {0, {0, 0}, {2, 0}, 90, 36, 2, false},
      {1, {1, 0}, {1, 3}, 180, 26, 3, false},
      {2, {0, 0}, {4, 4}, 45, 16, 4, true},
      {3, {5, 0}, {0, 5}, 135, 10, 5, true},
  };
  // Added to the distance between the end cells' centres, one and a half times on diagonals. Art 0
  // over three cells gives 2 * 200 + 50 = 450; art 2 over five diagonal cells gives 4 * 66 * 1.414
  // + 37.5, about 410.9.
  const float extras[kArtCount] = {50, 35, 25, 10};
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.art);
    const float size = sizes[c.art];
    const int side = ArtSide(c.art);
    // The first two values are the centre of cell {0, 0}, the third is the pitch. Going half of
    // side - 1 pitches left and up puts the board's middle at the origin.
    const BoardLayout layout{-size * (side - 1) / 2, size * (side - 1) / 2, size};
    const LocalPosition a = CellLocalPosition(layout, c.start);
    const LocalPosition b = CellLocalPosition(layout, c.end);
    const WinLineGeometry line = LayOutWinLine(c.art, c.start, c.end, a, b);
    const float d = c.cells * size * (c.diagonal ? std::sqrt(2.0f) : 1.0f);
    EXPECT_FLOAT_EQ(line.rotation, c.angle);
    EXPECT_FLOAT_EQ(line.width, c.width);
    // Looser than the checks around it, because the length goes through a square root and may
    // round differently in the last digits.
    EXPECT_NEAR(line.length, d + (c.diagonal ? 1.5f : 1.0f) * extras[c.art], 1e-3);
    EXPECT_FLOAT_EQ(line.position.x, (a.x + b.x) / 2);
    EXPECT_FLOAT_EQ(line.position.y, (a.y + b.y) / 2);
  }
  // Rows go down the board image: row 1 sits one pitch below row 0.
  EXPECT_FLOAT_EQ(CellLocalPosition({10, 20, 5}, {2, 1}).x, 20);
  // 20 - 1 * 5: y falls as the row number grows, while x rises with the column.
  EXPECT_FLOAT_EQ(CellLocalPosition({10, 20, 5}, {2, 1}).y, 15);
}

// The run's ends may have to be swapped: the spark heads for the greater column, and only a column
// run, which has no left or right, is settled by going up.
TEST(WinLine, SparkRunsLeftToRightAndUpward) {
  struct SparkCase {
    Point start, end, from, to;
  };
  const SparkCase cases[] = {
      {{0, 0}, {2, 0}, {0, 0}, {2, 0}},  // row: left to right
      {{1, 0}, {1, 2}, {1, 2}, {1, 0}},  // column: bottom to top
      {{0, 0}, {2, 2}, {0, 0}, {2, 2}},  // down-right diagonal: from the top-left
      {{2, 0}, {0, 2}, {0, 2}, {2, 0}},  // other diagonal: from the bottom-left
  };
  for (const SparkCase& c : cases) {
    const SparkRun run = SparkDirection(c.start, c.end);
    EXPECT_EQ(run.from, c.from);
    EXPECT_EQ(run.to, c.to);
  }
}

}  // namespace
}  // namespace twelve::tictactoe
