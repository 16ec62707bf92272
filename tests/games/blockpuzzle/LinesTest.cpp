// Full lines: columns before rows, crossing cells in both, the bonus replacing the cell count.
#include <gtest/gtest.h>

#include "games/blockpuzzle/rules/Lines.h"

namespace twelve::blockpuzzle {
namespace {

std::string Describe(const FullLine& l) {
  return std::string(l.kind == LineKind::Column ? "col" : "row") + std::to_string(l.index);
}

TEST(LinesTest, ColumnsComeBeforeRowsAndCrossingCellsAreInBoth) {
  // Row 2 and columns 1 and 3 full.
  const Board board = Board::FromRows({
      ".#.#",
      ".#.#",
      "####",
      ".#.#",
  });
  std::vector<FullLine> lines = FindFullLines(board);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Describe(lines[0]), "col1");
  EXPECT_EQ(Describe(lines[1]), "col3");
  EXPECT_EQ(Describe(lines[2]), "row2");
  EXPECT_EQ(lines[0].cells, (std::vector<CellPos>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(lines[2].cells, (std::vector<CellPos>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));

  Board cleared = board;
  EmptyLines(cleared, lines);
  EXPECT_EQ(cleared.FilledCount(), 0);
}

TEST(LinesTest, NoLineOnAnAlmostFullBoard) {
  EXPECT_EQ(FindFullLines(Board::FromRows({"#..#", "####", ".##."})).size(), 1u);  // row 1 only
  EXPECT_TRUE(FindFullLines(Board::FromRows({"#.#.", ".#.#"})).empty());
}

TEST(LinesTest, TheBonusReplacesTheCellCount) {
  struct Case {
    int cells, lines, score;
  } cases[] = {
      {4, 0, 4}, {1, 0, 1}, {3, 1, 10}, {5, 2, 30}, {5, 3, 60}, {9, 4, 100}, {9, 5, 150}, {9, 6, 250}, {9, 8, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    EXPECT_EQ(MoveScore(c.cells, c.lines), c.score);
  }
}

TEST(LinesTest, PreviewListsTheOtherCellsOfEveryLineThePieceWouldComplete) {
  const Board board = Board::FromRows({
      "##.#",
      "...#",
      "...#",
      "....",
  });
  const PieceShape bar = PieceShape::FromPicture("Bar", 0, {"X", "X", "X"});
  // A single cell in row 0's gap completes that row.
  auto lines = LinesCompletedBy(board, PieceShape::FromPicture("One", 0, {"X"}).objectBlocksids, {0, 2});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 3}}));
  // A piece that does not fit previews no line.
  EXPECT_TRUE(LinesCompletedBy(board, bar.objectBlocksids, {0, 3}).empty());
  // Completing nothing gives nothing.
  EXPECT_TRUE(LinesCompletedBy(board, bar.objectBlocksids, {1, 2}).empty());
}

}  // namespace
}  // namespace twelve::blockpuzzle
