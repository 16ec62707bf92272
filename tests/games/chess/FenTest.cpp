// FEN reading and writing, and the refusal of malformed text and of positions the engine cannot hold.
#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"

namespace twelve::chess::test {
namespace {

// Loads text into a board with LoadPosition and writes it back with CurrentFen, so that most
// results can be checked by comparing two strings. The fifth field goes into the ply count rather
// than the fifty counter, and text survives the round trip unchanged when it ends in 0 1, as the
// literal positions here do. Refused text is checked on a board that already holds a position,
// which must come through untouched.
TEST(Fen, RoundTrips) {
  const char* fens[] = {
      FenUtility::startFen,
      kiwipete,
      "8/8/8/8/8/8/8/K6k b - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1",
  };
  for (const char* fen : fens) {
    Board b = FromFen(fen);
    EXPECT_EQ(FenUtility::CurrentFen(b), fen);
  }
}

TEST(Fen, FifthFieldIsReadAsPlyCount) {
  Board b = FromFen("8/8/8/8/8/8/8/K6k b - - 12 40");
  EXPECT_FALSE(b.WhiteToMove);
  // The low four bits of the state are the castling rights, one bit each.
  EXPECT_EQ(b.currentGameState & 15, 0u);
  EXPECT_EQ(b.plyCount, 12);
  // Written back as the fifty counter (0 after loading) and plyCount / 2 + 1.
  EXPECT_EQ(FenUtility::CurrentFen(b), "8/8/8/8/8/8/8/K6k b - - 0 7");
}

TEST(Fen, MissingFieldsTakeDefaults) {
  Board b = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w");
  // A missing castling field grants all four rights, unlike a "-"; they hold here because the
  // kings and rooks are at home.
  EXPECT_EQ(b.currentGameState & 15, 15u);
  EXPECT_EQ(b.plyCount, 0);
}

TEST(Fen, AfterDoublePushShowsEnPassantSquare) {
  Board b = FromFen(FenUtility::startFen);
  Play(b, {"e2e4"});
  // The square is written after any double push, even though no black pawn stands where it could
  // take on e3.
  EXPECT_EQ(FenUtility::CurrentFen(b), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(Fen, RefusedTextLeavesTheBoardUnchanged) {
  struct Case {
    const char* fen;
    const char* why;  // a word of the error
  };
  const Case cases[] = {
      {"", "Malformed"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "Malformed"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "side to move"},
      {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rank"},
      {"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "eight ranks"},
      {"rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "piece letter"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1", "castling"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1", "en passant"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "half-move"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nquit", "character"},
      {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1", "kings"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKKNR w kq - 0 1", "kings"},
      {"4k3/8/8/8/8/8/PPPPPPPP/NNNNKNNN w - - 0 1", "promoted"},
      {"4k3/8/8/8/8/8/QQQ5/QQQQKQQQ w - - 0 1", "piece lists"},
      {"4k3/8/8/8/8/8/PPPPPPP1/1QQQKQQQ w - - 0 1", "promoted"},
      {"4k2P/8/8/8/8/8/8/4K3 w - - 0 1", "first or last rank"},
      {"4k3/8/8/8/8/8/8/p3K3 b - - 0 1", "first or last rank"},
      {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", "not to move is in check"},
  };
  for (const auto& c : cases) {
    // A fresh board for each case, so a refusal that did change it cannot spoil the cases that
    // follow.
    Board b = FromFen(kiwipete);
    std::string error;
    EXPECT_FALSE(b.LoadPosition(c.fen, &error)) << c.fen;
    // Looking for a word of the message shows that the text was refused for the intended reason
    // and not by another check.
    EXPECT_NE(error.find(c.why), std::string::npos) << c.fen << " -> " << error;
    EXPECT_EQ(FenUtility::CurrentFen(b), kiwipete) << c.fen;
  }
}

// Nine queens (eight promoted, no pawns left) is the most a real game reaches and still loads.
TEST(Fen, FullPromotedSetsLoad) {
  // Black has to be the side to move: the queen on a7 checks the king on a1, and a check against
  // the side not to move is refused.
  Board b = FromFen("QQQQ1QQQ/QQ6/8/8/8/8/8/k3K3 b - - 0 1");
  EXPECT_EQ(b.queens[0].Count(), 9);
}

TEST(Fen, RightsWithoutTheirPiecesAreDropped) {
  Board b = FromFen("4k3/8/8/3pP3/8/8/8/R3K3 w KQkq c6 0 1");
  EXPECT_EQ(b.currentGameState & 15, 0b0010u);       // only white queenside has king and rook at home
  // The next four bits hold the en passant file counted from a = 1, with 0 for none, so d6 gives 4
  // below.
  EXPECT_EQ((b.currentGameState >> 4) & 15, 0u);     // no black pawn passed c6
  Board ok = FromFen("4k3/8/8/3pP3/8/8/8/R3K3 w Q d6 0 1");
  EXPECT_EQ((ok.currentGameState >> 4) & 15, 4u);
}

}  // namespace
}  // namespace twelve::chess::test
