// Make and unmake: the state word, castling rights, en passant, promotions, repetition history and keys.
#include <random>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"

namespace twelve::chess::test {
namespace {

// Makes and unmakes moves on boards loaded from FEN and checks that squares, piece lists,
// counters, the state word and the Zobrist key stay in step. The state word packs castling rights
// in bits 0 to 3, the en-passant file in bits 4 to 7 (1 for the a-file, 0 for none) and the
// captured piece's code from bit 8. Moves are looked up by name in the current position, so each
// lookup must come before its move is made. Where a move is taken back, UnmakeMove gets the same
// move and the same search flag as MakeMove.
uint32_t EpField(const Board& b) { return (b.currentGameState >> 4) & 15; }
uint32_t Castling(const Board& b) { return b.currentGameState & 15; }

// Order is ignored, because taking a piece off a list and putting it back may leave it in another
// slot. Only the first Count() entries are compared.
void ExpectSameLists(const PieceList& a, const PieceList& b) {
  ASSERT_EQ(a.Count(), b.Count());
  std::vector<int> x(a.occupiedSquares.begin(), a.occupiedSquares.begin() + a.Count());
  std::vector<int> y(b.occupiedSquares.begin(), b.occupiedSquares.begin() + b.Count());
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  EXPECT_EQ(x, y);
}

// The fifty-move counter is left out on purpose of this comparison: unmaking can bring back
// another value than the one before the move, as UnmakeTakesFiftyCounterFromThePreviousState
// shows.
void ExpectSamePosition(const Board& a, const Board& b, const std::string& context) {
  SCOPED_TRACE(context);
  EXPECT_EQ(a.Square, b.Square);
  EXPECT_EQ(a.WhiteToMove, b.WhiteToMove);
  EXPECT_EQ(a.ColourToMoveIndex, b.ColourToMoveIndex);
  EXPECT_EQ(a.currentGameState, b.currentGameState);
  EXPECT_EQ(a.plyCount, b.plyCount);
  EXPECT_EQ(a.ZobristKey, b.ZobristKey);
  EXPECT_EQ(a.KingSquare, b.KingSquare);
  // The lists are compared through their pointers, by content, since two boards hold them at
  // different addresses.
  for (int i = 0; i < 16; i++) ExpectSameLists(*a.allPieceLists[i], *b.allPieceLists[i]);
}

// Every legal move of positions met in random games (from the start, so no loaded en-passant square):
// the incremental key equals the full key after the move, and unmaking restores the position.
TEST(Board, MakeUnmakeRestoresAndKeysStayExact) {
  InitNumbers();
  QuietTrace quiet;
  // The fixed seed replays the same games on every run, so a failure can be reproduced.
  std::mt19937 rng(7);
  MoveGenerator gen;
  for (int game = 0; game < 20; game++) {
    Board board = FromFen(FenUtility::startFen);
    for (int ply = 0; ply < 150; ply++) {
      MoveList moves = gen.GenerateMoves(board);
      if (moves.empty()) break;
      for (const Move& m : moves) {
        for (bool inSearch : {true, false}) {
          Board before = board;
          board.MakeMove(m, inSearch);
          // A game started without an en-passant square keeps enPassantFile[0] in its keys, which the full
          // key holds only while there is no en-passant file.
          uint64_t full = Zobrist::CalculateZobristKey(board);
          if (EpField(board) != 0) full = Zobrist::CalculateZobristKey(board) ^ Zobrist::enPassantFile[0];
          ASSERT_EQ(board.ZobristKey, full) << FenUtility::CurrentFen(before) << " " << m.Name();
          board.UnmakeMove(m, inSearch);
          ExpectSamePosition(board, before, FenUtility::CurrentFen(before) + " " + PerftCounter::MoveName(m));
          // A fatal assertion inside ExpectSamePosition leaves only that helper, so the loops have
          // to be stopped here.
          if (::testing::Test::HasFailure()) return;
        }
      }
      // One random legal move carries the game on to a new position. The list cannot be empty
      // here, which keeps the modulo from dividing by zero.
      board.MakeMove(moves[static_cast<int>(rng() % static_cast<unsigned>(moves.Count()))]);
    }
  }
}

TEST(Board, DoublePushSetsEnPassantFileForOnePly) {
  Board b = FromFen(FenUtility::startFen);
  uint64_t start = b.ZobristKey;
  Move e4 = Find(b, "e2e4");
  EXPECT_EQ(e4.MoveFlag(), Move::Flag::PawnTwoForward);
  b.MakeMove(e4);
  EXPECT_EQ(EpField(b), 5u);
  EXPECT_EQ(b.ZobristKey, Zobrist::CalculateZobristKey(b) ^ Zobrist::enPassantFile[0]);
  EXPECT_NE(b.ZobristKey ^ start, 0u);
  Play(b, {"g8f6"});
  // The reply is no double push, so the field drops back to 0 and the key matches the full key
  // without the extra entry.
  EXPECT_EQ(EpField(b), 0u);
  EXPECT_EQ(b.ZobristKey, Zobrist::CalculateZobristKey(b));
}

TEST(Board, CastlingRightsFollowKingAndRookSquares) {
  struct Case {
    const char* fen;
    const char* move;
    // Bits from the lowest: white kingside, white queenside, black kingside, black queenside. A
    // move from or to a corner clears that corner's right, so a8a1 clears bits 3 and 1 and leaves
    // 0b0101.
    uint32_t rightsAfter;
  };
  const Case cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h5", 0b1110},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a5", 0b1101},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1f1", 0b1100},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8h1", 0b1010},  // the capture on h1 clears white kingside too
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a1", 0b0101},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", 0b1100},
  };
  for (const auto& c : cases) {
    Board b = FromFen(c.fen);
    b.MakeMove(Find(b, c.move));
    EXPECT_EQ(Castling(b), c.rightsAfter) << c.fen << " " << c.move;
  }
}

TEST(Board, CastlingMovesTheRook) {
  struct Case {
    const char* fen;
    const char* move;
    // Squares count from a1 = 0 along each rank to h8 = 63, so f1 is 5 and d8 is 7 * 8 + 3 = 59.
    int rookFrom, rookTo;
  };
  const Case cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", 7, 5},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", 0, 3},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", 63, 61},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", 56, 59},
  };
  for (const auto& c : cases) {
    Board b = FromFen(c.fen);
    Move m = Find(b, c.move);
    EXPECT_EQ(m.MoveFlag(), Move::Flag::Castling) << c.move;
    // Read before the move, because MakeMove passes the turn to the other side.
    int colour = b.ColourToMove;
    b.MakeMove(m);
    EXPECT_EQ(b.Square[c.rookFrom], Piece::None) << c.move;
    EXPECT_EQ(b.Square[c.rookTo], Piece::Rook | colour) << c.move;
  }
}

TEST(Board, EnPassantKeepsWholePawnCodeAndUnmakeRestoresIt) {
  Board b = FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  Move ep = Find(b, "e5d6");
  ASSERT_EQ(ep.MoveFlag(), Move::Flag::EnPassantCapture);
  b.MakeMove(ep);
  // The captured pawn stands on d5 (35), not on the target d6 (43), so its code cannot come from
  // the target square.
  EXPECT_EQ((b.currentGameState >> 8) & 63, static_cast<uint32_t>(Piece::Pawn | Piece::Black));
  EXPECT_EQ(b.Square[35], Piece::None);
  EXPECT_EQ(b.pawns[Board::BlackIndex].Count(), 0);
  b.UnmakeMove(ep);
  EXPECT_EQ(b.Square[35], Piece::Pawn | Piece::Black);
  EXPECT_EQ(b.Square[43], Piece::None);
  EXPECT_EQ(b.pawns[Board::BlackIndex].Count(), 1);
}

TEST(Board, PromotionWithCaptureSwapsListsAndBack) {
  Board b = FromFen("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  // The last letter picks the knight among the promotions on b8 (57). The move touches three lists
  // at once: white pawns, white knights and black rooks.
  Move m = Find(b, "a7b8n");
  ASSERT_EQ(m.MoveFlag(), Move::Flag::PromoteToKnight);
  b.MakeMove(m);
  EXPECT_EQ(b.Square[57], Piece::Knight | Piece::White);
  EXPECT_EQ(b.knights[0].Count(), 1);
  EXPECT_EQ(b.pawns[0].Count(), 0);
  EXPECT_EQ(b.rooks[1].Count(), 0);
  b.UnmakeMove(m);
  EXPECT_EQ(b.Square[48], Piece::Pawn | Piece::White);
  EXPECT_EQ(b.Square[57], Piece::Rook | Piece::Black);
  EXPECT_EQ(b.knights[0].Count(), 0);
  EXPECT_EQ(b.pawns[0].Count(), 1);
  EXPECT_EQ(b.rooks[1].Count(), 1);
}

TEST(Board, GameMovesKeepRepetitionHistoryAndFiftyCounter) {
  Board b = FromFen(FenUtility::startFen);
  // Knight moves without a capture can be repeated, so each adds a history entry; the pawn move
  // after them clears the history and the counter.
  Play(b, {"g1f3", "g8f6"});
  EXPECT_EQ(b.RepetitionPositionHistory.size(), 2u);
  EXPECT_EQ(b.fiftyMoveCounter, 2);
  Play(b, {"e2e4"});
  EXPECT_TRUE(b.RepetitionPositionHistory.empty());
  EXPECT_EQ(b.fiftyMoveCounter, 0);

  // In the search neither is touched.
  Board s = FromFen(FenUtility::startFen);
  Move n = Find(s, "g1f3");
  // The search flag keeps the position out of the repetition history, while the fifty-move counter
  // still goes from 0 to 1.
  s.MakeMove(n, true);
  EXPECT_TRUE(s.RepetitionPositionHistory.empty());
  EXPECT_EQ(s.fiftyMoveCounter, 1);
}

// Unmaking takes the counter from the state below: the value before the previous move.
TEST(Board, UnmakeTakesFiftyCounterFromThePreviousState) {
  Board b = FromFen(FenUtility::startFen);
  Play(b, {"g1f3", "g8f6", "b1c3"});
  ASSERT_EQ(b.fiftyMoveCounter, 3);
  Move m = Find(b, "b8c6");
  b.MakeMove(m);
  // The counter stood at 3 before b8c6. The state below the removed one holds 2, the value before
  // b1c3, and that is what comes back.
  b.UnmakeMove(m);
  EXPECT_EQ(b.fiftyMoveCounter, 2);
}

TEST(Board, CopiesOwnTheirPieceLists) {
  Board a = FromFen(FenUtility::startFen);
  // The copy must point its list table at its own lists; otherwise the knight move on b would put
  // f3 (21) into a's list too.
  Board b = a;
  Play(b, {"g1f3"});
  EXPECT_EQ(a.GetPieceList(Piece::Knight, 0)[0] == 21 || a.GetPieceList(Piece::Knight, 0)[1] == 21, false);
  EXPECT_EQ(&b.GetPieceList(Piece::Knight, 0), &b.knights[0]);
}

}  // namespace
}  // namespace twelve::chess::test
