// Algebraic notation written and read back, numbered move lists, and the move-list reader's stop rule.
#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNCreator.h"
#include "games/chess/engine/PGNLoader.h"

namespace twelve::chess::test {
namespace {

// One position with a move in long form and its expected algebraic text, used in both directions:
// PGNCreator writes the text from the move, and PGNLoader finds the move from the text. The reader
// depends on the generator's order when a text fits several moves, and reports failure with an
// invalid move. For a whole game it plays on from the start position, so one bad move ends the
// list.
struct NotationCase {
  const char* fen;
  const char* move;
  const char* text;
};

// A letter or digit is added only when another piece of the kind reaches the square: both knights
// reach d2, so the file tells them apart, while two rooks on the a-file need the rank.
const NotationCase notationCases[] = {
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},          // file first
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},             // same file: rank
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5a3", "R5a3"},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},           // en passant
    {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e8=Q+"},
    {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", "e8=N"},
    {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", "Qh4#"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
    {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "h1h8", "Rh8+"},
};

TEST(Notation, WritesAndReadsBack) {
  for (const auto& c : notationCases) {
    Board b = FromFen(c.fen);
    Move m = Find(b, c.move);
    ASSERT_FALSE(m.IsInvalid()) << c.move;
    std::string before = FenUtility::CurrentFen(b);
    EXPECT_EQ(PGNCreator::NotationFromMove(b, m), c.text) << c.fen;
    // The + and # depend on the position after the move, yet the caller's board must not show that
    // the move was tried.
    EXPECT_EQ(FenUtility::CurrentFen(b), before) << "the board is left as it was";
    EXPECT_EQ(PGNLoader::MoveFromAlgebraic(b, c.text).Value(), m.Value()) << c.text;
    EXPECT_EQ(PGNCreator::NotationFromMove(c.fen, m), c.text);
  }
}

TEST(Notation, ReaderTakesFirstMatchAndRefusesUnknownText) {
  Board b = FromFen("4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1");
  // Without disambiguation the first generated knight wins (list order: b1 was added first).
  EXPECT_EQ(PGNLoader::MoveFromAlgebraic(b, "Nd2").StartSquare(), 1);
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(b, "Nd3").IsInvalid());
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(b, "").IsInvalid());
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(b, "Z").IsInvalid());
  EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(b, "O-O").IsInvalid());
}

TEST(Notation, CreatePgnNumbersMovesFromTheStart) {
  InitNumbers();
  auto moves = PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6");
  ASSERT_EQ(moves.size(), 6u);
  // A space follows each move, the last one included.
  EXPECT_EQ(PGNCreator::CreatePGN(moves), "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 ");
}

TEST(Notation, MovesFromPgnSkipsNumbersAndResults) {
  InitNumbers();
  EXPECT_EQ(PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 Nc6 1-0").size(), 4u);
  // The second argument limits the number of half-moves, so Nc6 is not read.
  EXPECT_EQ(PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 Nc6 1-0", 3).size(), 3u);
  EXPECT_EQ(PGNLoader::MovesFromPGN("e4\n  e5   1/2-1/2").size(), 2u);
  EXPECT_EQ(PGNLoader::MovesFromPGN("1.e4 e5").size(), 0u);  // "1.e4" holds a "." and is skipped, so e5 is White's
}

TEST(Notation, LoaderStopsAtFirstIllegalMove) {
  InitNumbers();
  // Empties the queue so that the drained lines come from this call alone.
  EngineTrace::Clear();
  auto moves = PGNLoader::MovesFromPGN("1. e4 e5 2. Ke3 Nc6 3. Nf3");
  EXPECT_EQ(moves.size(), 2u);
  std::vector<std::string> logged;
  for (const auto& l : EngineTrace::Drain()) {
    if (l.isLog) logged.push_back(l.text);
  }
  ASSERT_EQ(logged.size(), 2u);
  // The index counts half-moves from 0: e4 is 0, e5 is 1 and Ke3 is 2. Nothing after it is tried,
  // though the second line still lists the whole text without its numbers.
  EXPECT_EQ(logged[0], "illegal move in supplied pgn: Ke3 move index: 2");
  EXPECT_EQ(logged[1], "problematic pgn: e4 e5 Ke3 Nc6 Nf3 ");
}

}  // namespace
}  // namespace twelve::chess::test
