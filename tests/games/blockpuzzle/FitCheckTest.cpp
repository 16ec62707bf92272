// The fit check after a move: pairs over all pieces, the single-fit hint, game over.
#include <gtest/gtest.h>

#include "games/blockpuzzle/rules/FitCheck.h"

namespace twelve::blockpuzzle {
namespace {

const PieceShape kSingle = PieceShape::FromPicture("Single", 0, {"X"});
const PieceShape kDuo = PieceShape::FromPicture("Duo-H", 0, {"XX"});
const PieceShape kSquare = PieceShape::FromPicture("Square3", 0, {"XXX", "XXX", "XXX"});

// A pair is one piece together with one anchor cell where it fits. With two gaps side by side the
// single fits at either cell and the domino only at the left one, so 2 + 1 gives 3 pairs. Zero
// pairs means game over, also when there are no pieces.
TEST(FitCheckTest, CountsPairsOverAllPiecesAndMarksEachPiece) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    std::vector<const PieceShape*> pieces;
    int pairs;
    std::vector<bool> fits;
  } cases[] = {
      {"one gap, a single and a square", {"###", "#.#", "###"}, {&kSingle, &kSquare}, 1, {true, false}},
      {"two gaps side by side: two singles and one domino", {"###", "..#", "###"}, {&kSingle, &kDuo}, 3,
       {true, true}},
      {"two pieces that each fit once", {"#.#", "###", "#.#"}, {&kDuo, &kSingle}, 2, {false, true}},
      {"full board", {"##", "##"}, {&kSingle, &kDuo}, 0, {false, false}},
      {"no pieces", {"..", ".."}, {}, 0, {}},
      {"an empty slot fits nowhere", {"..", ".."}, {nullptr, &kSingle}, 4, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FitReport r = CheckFit(Board::FromRows(c.board), c.pieces);
    EXPECT_EQ(r.pairs, c.pairs);
    // The flags stay aligned with the slots: a null piece still gets its own false entry.
    EXPECT_EQ(r.fits, c.fits);
    EXPECT_EQ(r.GameOver(), c.pairs == 0);
  }
}

TEST(FitCheckTest, TheLastPairFoundIsTheSingleFitHint) {
  FitReport r = CheckFit(Board::FromRows({"###", "#.#", "###"}), {&kSquare, &kSquare, &kSingle});
  ASSERT_TRUE(r.SingleFit());
  // The index counts pieces that fit nowhere too, so the single behind two squares is piece 2.
  EXPECT_EQ(r.lastPiece, 2);
  EXPECT_EQ(r.lastCell, (CellPos{1, 1}));
  // The domino fits the open top row at columns 0 and 1. The later anchor overwrites the earlier
  // one, leaving (0, 1).
  r = CheckFit(Board::FromRows({"...", "###"}), {&kDuo});
  EXPECT_EQ(r.pairs, 2);
  EXPECT_EQ(r.lastCell, (CellPos{0, 1}));
}

}  // namespace
}  // namespace twelve::blockpuzzle
