/*
 * Checks how a level becomes a stack of blocks: its row count, the shape table, the fit test, and
 * the builder that must tile the whole board. The last test covers the chips thrown when a block
 * bursts. Random sources are seeded or scripted, so each run sees the same stacks.
 */
#include "games/hexafall/rules/Stack.h"

#include <gtest/gtest.h>

#include <deque>

#include "games/hexafall/rules/Burst.h"

namespace twelve::hexafall {
namespace {

TEST(HexaStackTest, RowsGrowEveryThreeLevelsUpToTwentyFive) {
  struct Case {
    int level, rows;
  };
  // One row is added to the starting 5 for each full three levels: level 56 gives 5 + 18 = 23,
  // level 60 gives 5 + 20 = 25, and from there the cap holds.
  for (Case c : {Case{0, 5}, Case{2, 5}, Case{3, 6}, Case{56, 23}, Case{59, 24}, Case{60, 25}, Case{500, 25}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(RowsForLevel(c.level), c.rows);
  }
}

TEST(HexaStackTest, EveryShapeStartsAtItsTopLeftCellAndTheFirstIsASingleCell) {
  const auto& shapes = BlockShapes();
  // Fatal on a mismatch, so shapes[0] below is not read from an empty table.
  ASSERT_EQ(shapes.size(), 21u);
  EXPECT_EQ(shapes[0].size(), 1u);
  for (size_t t = 0; t < shapes.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(shapes[t][0].Row, 0);
    EXPECT_EQ(shapes[t][0].Column, 0);
    // Filled row by row, a shape's origin is its first cell: nothing above it or left of it on its row.
    for (const auto& e : shapes[t]) EXPECT_TRUE(e.Row > 0 || (e.Row == 0 && e.Column >= 0));
  }
}

TEST(HexaStackTest, TheFitTestKeepsShapesOnTheBoardAndOffTakenCells) {
  Occupancy board(3, std::vector<int>(kColumns, 0));
  // Zero marks a free cell and any other value a taken one; the board is indexed by row, then
  // column.
  board[1][2] = 5;
  // Offsets are row, then column, from the origin cell. With five columns, an origin at column 2
  // reaches column 4 and fits, while column 3 would reach column 5.
  const Shape threeAcross = {{0, 0}, {0, 1}, {0, 2}};
  const Shape pairDown = {{0, 0}, {1, 0}};
  const Shape jDown = {{0, 0}, {1, 0}, {1, -1}};
  struct Case {
    const char* name;
    Shape shape;
    int row, column;
    bool fits;
  };
  const Case cases[] = {
      {"across, room to the right", threeAcross, 0, 2, true},
      {"across, past the right edge", threeAcross, 0, 3, false},
      {"down onto a taken cell", pairDown, 0, 2, false},
      {"down past the bottom", pairDown, 2, 0, false},
      {"a cell left of column 0", jDown, 0, 0, false},
      {"down and left, free", jDown, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckBlockHexa(board, c.row, c.column, c.shape), c.fits);
  }
}

TEST(HexaStackTest, ASeededStackCoversEveryCellExactlyOnce) {
  for (int level : {0, 4, 30, 70}) {
    SCOPED_TRACE(level);
    common::SeededRandom random(static_cast<uint64_t>(level) + 3);
    int rows = RowsForLevel(level);
    Occupancy board;
    std::vector<PlacedBlock> stack = BuildStack(rows, random, &board);
    // Counts the blocks over each cell: 0 would be a gap and 2 an overlap, which the board's
    // non-zero marks alone could not tell apart.
    std::vector<std::vector<int>> covered(rows, std::vector<int>(kColumns, 0));
    for (const PlacedBlock& b : stack)
      for (const auto& e : BlockShapes()[b.shape]) ++covered[b.row + e.Row][b.column + e.Column];
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        EXPECT_EQ(covered[r][c], 1) << r << "," << c;
        EXPECT_NE(board[r][c], 0);
      }
    // An equal seed must give the same stack, also when no board is asked for.
    common::SeededRandom again(static_cast<uint64_t>(level) + 3);
    std::vector<PlacedBlock> same = BuildStack(rows, again);
    ASSERT_EQ(same.size(), stack.size());
    for (size_t i = 0; i < stack.size(); ++i) EXPECT_EQ(same[i].shape, stack[i].shape);
  }
}

TEST(HexaStackTest, ASourceThatNeverFitsFallsBackToSingleCells) {
  struct Stuck : common::RandomSource {
    int Range(int, int hi) override { return hi - 1; }  // always four down: never fits in two rows
    double Value() override { return 0; }
  } stuck;
  std::vector<PlacedBlock> stack = BuildStack(2, stuck);
  ASSERT_FALSE(stack.empty());
  for (const PlacedBlock& b : stack) EXPECT_EQ(b.shape, 0);
  // Two rows of five columns, each cell filled by shape 0, the single cell.
  EXPECT_EQ(stack.size(), 10u);
}

TEST(HexaBurstTest, ChipsFillTheBlockOnHalfCircles) {
  // A pair of cells going down from the origin cell: x in (-0.5, 0.5), y in (-1.5, 0.5).
  auto pair = [](int, Point p) { return p.x > -0.5f && p.x < 0.5f && p.y > -1.5f && p.y < 0.5f; };
  // The predicate decides which candidate points become chips, so the shape tested here is the
  // pair's outline and not a real block.
  std::vector<Point> points = BurstPoints(10, 0, 0, 1, pair);
  ASSERT_FALSE(points.empty());
  for (const Point& p : points) EXPECT_TRUE(pair(0, p));
  // One point under y = -0.5 is enough to show that chips reach the lower cell and not just the
  // origin's.
  bool below = false;
  for (const Point& p : points) below |= p.y < -0.5f;
  EXPECT_TRUE(below);  // points above the block are tried mirrored below it
  EXPECT_TRUE(BurstPoints(10, 0, 0, 0, pair).empty());  // no shapes, no chips
}

}  // namespace
}  // namespace twelve::hexafall
