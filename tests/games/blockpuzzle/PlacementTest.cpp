// Placing needs the anchor and every offset on the board and empty; placing fills exactly the offsets.
#include <gtest/gtest.h>

#include "games/blockpuzzle/rules/Placement.h"

namespace twelve::blockpuzzle {
namespace {

const std::vector<std::string> kBoard = {
    "....",
    ".#..",
    "....",
};

// The corner covers (0, 0), (0, 1) and (1, 0) relative to its anchor. Anchored at (0, 1) it
// reaches down to the filled (1, 1) and is refused, while at (0, 2) it takes (0, 2), (0, 3) and
// (1, 2), which are all free.
TEST(PlacementTest, FitNeedsTheAnchorAndEveryOffsetEmptyAndOnTheBoard) {
  const PieceShape corner = PieceShape::FromPicture("Corner", 0, {"XX", "X."});
  const PieceShape offsetOnly{"NoAnchor", 0, {{0, 1}}};  // lists no (0, 0): the anchor must still be empty
  struct Case {
    const char* what;
    const PieceShape& piece;
    CellPos anchor;
    bool fits;
  } cases[] = {
      {"all empty", corner, {0, 2}, true},
      {"an offset on a filled cell", corner, {0, 1}, false},
      {"anchor filled", corner, {1, 1}, false},
      {"off the right edge", corner, {0, 3}, false},
      {"off the bottom edge", corner, {2, 0}, false},
      {"anchor outside", corner, {-1, 0}, false},
      {"anchor filled though not an offset", offsetOnly, {1, 1}, false},
      {"anchor empty though not an offset", offsetOnly, {0, 0}, true},
  };
  const Board board = Board::FromRows(kBoard);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CanPlace(board, c.piece.objectBlocksids, c.anchor), c.fits);
  }
}

// The L's offsets (0, 0), (1, 0) and (1, 1) are added to the anchor (1, 2), giving (1, 2), (2, 2)
// and (2, 3) in that order.
TEST(PlacementTest, PlaceFillsTheOffsetsWithTheSpriteAndCountsThem) {
  Board board = Board::FromRows(kBoard);
  const PieceShape l = PieceShape::FromPicture("L", 5, {"X.", "XX"});
  PlaceReport r = Place(board, l.objectBlocksids, {1, 2}, 5);
  EXPECT_EQ(r.cellCount, 3);
  EXPECT_EQ(r.filled, (std::vector<CellPos>{{1, 2}, {2, 2}, {2, 3}}));
  EXPECT_EQ(board.ToRows(), (std::vector<std::string>{"....", ".##.", "..##"}));
  EXPECT_EQ(board.SpriteAt(2, 3), 5);

  // A filled anchor places nothing and scores nothing.
  Board before = board;
  EXPECT_EQ(Place(board, l.objectBlocksids, {1, 1}, 5).cellCount, 0);
  // Comparing whole boards also rules out a partial fill before the refusal.
  EXPECT_EQ(board, before);
}

TEST(PlacementTest, TheBoardKeepsAtMostTenColumns) {
  Board wide(4, 12);
  EXPECT_EQ(wide.Columns(), kListStride);
  // A list index is row * 10 + column, so 5 * 10 + 4 is 54. With an eleventh column, (0, 10) would
  // share index 10 with (1, 0), which is why the width is capped at the stride.
  EXPECT_EQ(ListIndex(5, 4), 54);
  EXPECT_EQ(ListIndex(1, 0), 10);
}

}  // namespace
}  // namespace twelve::blockpuzzle
