// The evaluation's terms and the move ordering's scores.
#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/Evaluation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveOrdering.h"

namespace twelve::chess::test {
namespace {

TEST(Evaluation, StartIsLevelForEitherSide) {
  Evaluation e;
  EXPECT_EQ(e.Evaluate(FromFen(FenUtility::startFen)), 0);
  EXPECT_EQ(e.Evaluate(FromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1")), 0);
}

TEST(Evaluation, SideToMoveViewAndFlatMaterial) {
  Evaluation e;
  // A white knight more: 100 plus its square (d4: 20) minus nothing for black.
  int whiteView = e.Evaluate(FromFen("4k3/8/8/8/3N4/8/8/4K3 w - - 0 1"));
  int blackView = e.Evaluate(FromFen("4k3/8/8/8/3N4/8/8/4K3 b - - 0 1"));
  EXPECT_EQ(whiteView, -blackView);
  EXPECT_EQ(whiteView, 100 + 20);
}

TEST(Evaluation, MopUpNeedsMoreThanTwoPawnsAhead) {
  Evaluation e;
  // K+Q v K (150 ahead): material 150, queen on b1 -10; black's king on a8 gets 20 x (1 - 0.66) = 6.
  EXPECT_EQ(e.Evaluate(FromFen("k7/8/8/8/8/8/8/1Q2K3 w - - 0 1")), 134);
  // K+Q+R v K (270 ahead): mop-up 10 x 6 (a8 to the centre) + 4 x (14 - 11) = 72 at full weight;
  // black's king 20 x 0.61 = 12.
  EXPECT_EQ(e.Evaluate(FromFen("k7/8/8/8/8/8/8/1QR1K3 w - - 0 1")), 270 - 10 + 72 - 12);
}

TEST(MoveOrdering, Scores) {
  struct Case {
    const char* fen;
    const char* move;
    int score;
  };
  const Case cases[] = {
      {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", "e4d5", 1400},   // pawn takes queen
      {"4k3/8/8/3p4/8/8/3Q4/4K3 w - - 0 1", "d2d5", 850},    // queen takes pawn
      {"4k3/8/8/3r4/8/4N3/8/4K3 w - - 0 1", "e3d5", 1100},   // knight takes rook
      {"4k3/8/3p4/8/8/5N2/8/4K3 w - - 0 1", "f3e5", -350},   // knight onto a pawn-attacked square
      {"4k3/8/3p4/8/4P3/8/8/4K3 w - - 0 1", "e4e5", 0},      // a pawn is not penalised
      {"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", 150},
      {"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8n", 100},
  };
  for (const auto& c : cases) {
    Board b = FromFen(c.fen);
    MoveGenerator gen;
    TranspositionTable tt(b, 64);
    MoveOrdering ordering(gen, tt);
    MoveList moves = gen.GenerateMoves(b);
    ordering.OrderMoves(b, moves, false);
    bool found = false;
    for (int i = 0; i < moves.Count(); i++) {
      if (PerftCounter::MoveName(moves[i]) == c.move) {
        EXPECT_EQ(ordering.Scores()[i], c.score) << c.fen << " " << c.move;
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.move;
  }
}

TEST(MoveOrdering, StableAndTableMoveFirst) {
  Board b = FromFen(FenUtility::startFen);
  MoveGenerator gen;
  TranspositionTable tt(b, 64);
  MoveOrdering ordering(gen, tt);
  MoveList generated = gen.GenerateMoves(b);
  MoveList moves = generated;
  ordering.OrderMoves(b, moves, false);
  for (int i = 0; i < moves.Count(); i++) EXPECT_EQ(moves[i], generated[i]);  // all scores 0: unchanged

  Move h3 = Find(b, "h2h3");
  tt.StoreEvaluation(1, 0, 5, TranspositionTable::Exact, h3);
  moves = generated;
  ordering.OrderMoves(b, moves, true);
  EXPECT_EQ(moves[0], h3);
  EXPECT_EQ(moves[1], generated[0]);
}

}  // namespace
}  // namespace twelve::chess::test
