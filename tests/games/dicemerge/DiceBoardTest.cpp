/*
 * Pins down the board rules of the dice game on small boards written as text. A world point
 * becomes a cell, equal neighbours of a cell form a group, and a magnet looks for one equal
 * partner. CheckEnd weighs the free cells against the piece and the gifts, and Average gives the
 * level of the board. The order of the neighbours, right, left, up, down, matters throughout,
 * because it decides both the group's sequence and the partner.
 */
#include "games/dicemerge/rules/DiceBoard.h"

#include <gtest/gtest.h>

#include "tests/games/dicemerge/BoardText.h"

namespace twelve::dicemerge {
namespace {

TEST(DiceCellTest, PointsMapToCellsByTruncationTowardZero) {
  struct Case {
    const char* name;
    float px, py;
    Cell expected;
  };
  // The cases fit cells 1.2 wide with x / 1.2 + 2.5 cut to an integer. At -3.6 that is -0.5, which
  // truncates to 0 where rounding down would give -1, so a drop up to one cell outside the left or
  // bottom edge still counts. The right edge has no such margin: 3.01 gives 5.008 and column 5,
  // off the board.
  const Case cases[] = {
      {"the centre", 0, 0, {2, 2}},
      {"a cell centre", -2.4f, 1.2f, {0, 3}},
      {"half a cell left of the board", -3.6f, 0, {0, 2}},
      {"past a whole cell left of the board", -4.3f, 0, {-1, 2}},
      {"half a cell below the board", 0, -3.6f, {2, 0}},
      {"just past the right edge", 3.01f, 0, {5, 2}},
      {"just inside the top edge", 0, 2.99f, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellAt(c.px, c.py), c.expected);
  }
}

TEST(DiceGroupTest, EqualDiceConnectInBreadthFirstNeighbourOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell head;
    std::vector<Cell> group;
  };
  // Groups are compared as sequences, so a different visiting order fails even with the same
  // cells. In the plus sign (2, 0) comes last because it is reached through (2, 1), a neighbour of
  // the head.
  const Case cases[] = {
      {"an L of three 1s", {".....", ".....", "1....", "1....", "11..."}, {0, 0}, {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
      {"two equal dice stay two", {".....", ".....", ".....", ".....", "22..."}, {0, 0}, {{0, 0}, {1, 0}}},
      {"another value is not expanded", {".....", ".....", ".....", ".....", "323.."}, {0, 0}, {{0, 0}}},
      {"a plus sign: right, left, up, down, then their neighbours",
       {".....", "..4..", ".444.", "..4..", "..4.."}, {2, 2}, {{2, 2}, {3, 2}, {1, 2}, {2, 3}, {2, 1}, {2, 0}}},
      {"an empty head groups the empty cells around it", {"11111", "11111", "11.11", "11111", "11111"}, {2, 2}, {{2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoardFromText(c.rows).FindGroup(c.head), c.group);
  }
}

TEST(DiceMagnetTest, ThePartnerIsTheFirstEqualNeighbour) {
  DiceBoard b = BoardFromText({".....", ".....", ".5...", "555..", ".5..."});
  EXPECT_EQ(b.MagnetPartner({1, 1}), (Cell{2, 1}));  // right comes before left, up and down
  EXPECT_EQ(b.MagnetPartner({4, 4}), kNoCell);        // empty
  EXPECT_EQ(b.MagnetPartner({9, 9}), kNoCell);        // outside
  Cell first;
  ASSERT_TRUE(b.AnyMagnetPair(&first));
  // The search goes up each column before moving right. Row by row it would meet (1, 0) first,
  // which also has an equal neighbour.
  EXPECT_EQ(first, (Cell{0, 1}));
  EXPECT_FALSE(BoardFromText({"12121", "21212", "12121", "21212", "12121"}).AnyMagnetPair());
}

TEST(DiceEndTest, NoMoveLeftDependsOnThePieceAndTheGifts) {
  const std::vector<std::string> full = {"12121", "21212", "12121", "21212", "12123"};
  // The two 3s at the right end of the bottom row are the one equal pair on this board.
  const std::vector<std::string> fullWithPair = {"12121", "21212", "12121", "21212", "12133"};
  const std::vector<std::string> isolatedHoles = {"1.121", "21212", "121.1", "21212", "12121"};
  const std::vector<std::string> twoHolesSideBySide = {"1..21", "21212", "12121", "21212", "12121"};
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int pieceDice, gifts;
    bool stuck, hint;
  };
  // A gift saves a full board here only when two equal dice touch. Being stuck and showing the
  // hint are separate answers: two dice over isolated holes with a gift and no equal pair get
  // both.
  const Case cases[] = {
      {"one die, a free cell", isolatedHoles, 1, 0, false, false},
      {"one die, full board, no gift", fullWithPair, 1, 0, true, false},
      {"one die, full board, a gift and a pair", fullWithPair, 1, 1, false, true},
      {"one die, full board, a gift and no pair", full, 1, 1, true, false},
      {"a pair, two free cells side by side", twoHolesSideBySide, 2, 0, false, false},
      {"a pair, only isolated holes, no gift", isolatedHoles, 2, 0, true, false},
      {"a pair, isolated holes, a gift, no equal pair", isolatedHoles, 2, 1, true, true},
      {"a pair, full board, a gift and a pair", fullWithPair, 2, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndCheck end = CheckEnd(BoardFromText(c.rows), c.pieceDice, c.gifts);
    EXPECT_EQ(end.stuck, c.stuck);
    EXPECT_EQ(end.showHint, c.hint);
  }
}

TEST(DiceBoardTest, TheAverageHalvesTheEmptyCellsWithIntegerDivision) {
  // An empty board is a case of its own: the formula would give 0 / (0 + 25 / 2) = 0.
  EXPECT_DOUBLE_EQ(DiceBoard().Average(), 1.0);
  // Three dice summing to 9: 9 / (3 + 22 / 2) = 9 / 14.
  EXPECT_DOUBLE_EQ(BoardFromText({".....", ".....", ".....", ".....", "234.."}).Average(), 9.0 / 14);
  // Four dice summing to 4: 4 / (4 + 21 / 2) = 4 / 14, the half cell dropped.
  EXPECT_DOUBLE_EQ(BoardFromText({".....", ".....", ".....", ".....", "1111."}).Average(), 4.0 / 14);
}

}  // namespace
}  // namespace twelve::dicemerge
