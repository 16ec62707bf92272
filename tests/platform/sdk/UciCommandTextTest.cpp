// What may reach a UCI engine: only legal six-field positions and plain long-algebraic moves.
#include "platform/sdk/UciCommandText.h"

#include <gtest/gtest.h>

namespace twelve {
namespace {

// A row that fails reports its `why` text, and the loop goes on to the next one. The rows build on
// small boards where one rule decides: `K7k` counts 1 + 7 + 1 = 9 files, and `QQQ5` over seven
// pawns needs two promotions although one pawn is missing. A black pawn on b3 attacks a2, so the
// white king there is in check while Black is to move.
TEST(UciCommandText, OnlyLegalPositionsPass) {
  struct Case {
    const char* why;
    std::string fen;
    bool legal;
  } cases[] = {
      {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
      {"trailing blank of the game's own FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1 ", true},
      {"ep square on the wrong rank", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e6 0 1", false},
      {"command after a line break", "8/8/8/8/8/8/8/K6k w - - 0 1\nsetoption name Debug Log File value x", false},
      {"extra word", "8/8/8/8/8/8/8/K6k w - - 0 1 quit", false},
      {"five fields", "8/8/8/8/8/8/8/K6k w - - 0", false},
      {"two blanks", "8/8/8/8/8/8/8/K6k w -  - 0 1", false},
      {"seven ranks", "8/8/8/8/8/8/K6k w - - 0 1", false},
      {"nine files", "8/8/8/8/8/8/8/K7k w - - 0 1", false},
      {"two white kings", "8/8/8/8/8/8/K7/K6k w - - 0 1", false},
      {"no black king", "8/8/8/8/8/8/8/K7 w - - 0 1", false},
      {"pawn on the last rank", "P7/8/8/8/8/8/8/K6k w - - 0 1", false},
      {"pawn on the first rank", "8/8/8/8/8/8/8/K5pk w - - 0 1", false},
      {"side not to move in check", "k7/8/8/8/8/8/8/R5K1 w - - 0 1", false},
      {"side to move in check is fine", "k7/8/8/8/8/8/8/R5K1 b - - 0 1", true},
      {"checked by a pawn", "8/8/8/8/8/1p6/K7/7k b - - 0 1", false},
      {"nine pawns", "k7/8/8/8/8/P7/PPPPPPPP/K7 w - - 0 1", false},
      {"promoted pieces beyond the missing pawns", "k7/8/8/8/8/QQQ5/PPPPPPP1/K7 w - - 0 1", false},
      {"castling right without its rook", "r3k2r/8/8/8/8/8/8/4K3 w K - 0 1", false},
      {"castling rights at home", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true},
      {"repeated castling letter", "r3k2r/8/8/8/8/8/8/R3K2R w KK - 0 1", false},
      {"unknown piece", "8/8/8/8/8/8/8/K5xk w - - 0 1", false},
      {"counter that is not a number", "8/8/8/8/8/8/8/K6k w - - x 1", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UciCommandText::IsLegalFen(c.fen), c.legal) << c.why;
}

// Both checks meet in `Position`, which gives an empty result instead of a command when the
// position or a move is refused.
TEST(UciCommandText, MovesAndTheCommandBuiltFromThem) {
  // `IsMove` sees the text alone, so it judges the shape of a move and not whether a board allows
  // it.
  for (const char* move : {"e2e4", "a7a8q", "h2h1n"}) EXPECT_TRUE(UciCommandText::IsMove(move)) << move;
  // Ranks end at 8, files at h, and k is no promotion piece. The trailing blank that a FEN may
  // carry is refused in a move.
  for (const char* move : {"e2e9", "i2i4", "e2e4k", "e2", "e2e4 ", "e2e4\nquit", "0-0"})
    EXPECT_FALSE(UciCommandText::IsMove(move)) << move;

  // The blank at the end must not reach the command: the expected texts below end at `1` or have a
  // single blank before `moves`.
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 ";
  EXPECT_EQ(UciCommandText::Position(start, {}),
            "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  EXPECT_EQ(UciCommandText::Position(start, {"e2e4", "e7e5"}),
            "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e2e4 e7e5");
  // One bad move refuses the whole command; it is not dropped from the list.
  EXPECT_FALSE(UciCommandText::Position(start, {"e2e4", "e7e5\nquit"}));
  // `K6K` has two white kings and no black one.
  EXPECT_FALSE(UciCommandText::Position("8/8/8/8/8/8/8/K6K w - - 0 1", {}));
}

}  // namespace
}  // namespace twelve
