// The chess game's own rules as a table of positions: legal and refused moves, the end of the game and the
// move texts.
#include "games/chess/rules/ChessRules.h"

#include <tuple>

#include "games/chess/rules/ExecutedMove.h"
#include "games/chess/rules/MoveNote.h"
#include "tests/games/chess/rules/RulesFixture.h"

namespace twelve::chess::test {
namespace {

TEST(ChessRules, MovesAllowedAndRefused) {
  // Several rows turn on one square. The knight on e2 is pinned between e1 and the rook on e7.
  // Taking en passant from e5 removes both pawns from the fifth rank and opens the line from the
  // rook on h5 to the king on a5. In the other en-passant row the pawn on d4 gives the check, so
  // taking it is a way out. Castling queen side allows an attack on b1 because the king crosses d1
  // and c1, while b1 merely has to be empty for the rook.
  struct Case {
    const char* why;
    const char* fen;
    const char* move;
    bool legal;
  } cases[] = {
      {"double step", kStartFen, "e2e4", true},
      {"double step blocked", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
      {"pawn backwards", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", "e4e3", false},
      {"knight over pieces", kStartFen, "g1f3", true},
      {"bishop blocked", kStartFen, "f1c4", false},
      {"pinned knight", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
      {"pinned rook along the pin", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2e5", true},
      {"king into a pawn's attack", "4k3/8/8/8/8/3p4/8/4K3 w - - 0 1", "e1e2", false},
      {"king onto the square in front of a pawn", "4k3/8/8/8/3p4/8/4K3/8 w - - 0 1", "e2d3", true},
      {"castle king side", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
      {"castle without the right", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", false},
      {"castle out of check", "4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
      {"castle through check", "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1g1", false},
      {"castle into check", "4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", "e1g1", false},
      {"queen side needs b1 empty", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},
      {"queen side with b1 attacked is fine", "4k3/8/8/8/8/8/1r6/R3K3 w Q - 0 1", "e1c1", true},
      {"castle right without a rook", "4k3/8/8/8/8/8/8/4K3 w K - 0 1", "e1g1", false},
      {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
      {"en passant exposing the king", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5d6", false},
      {"en passant taking the checking pawn", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
      {"promotion push", "8/4P3/8/8/8/8/8/k3K3 w - - 0 1", "e7e8", true},
  };
  for (const auto& c : cases) {
    // A new table per row keeps the rows independent of each other.
    ChessTable t = Table(c.fen);
    std::string m = c.move;
    EXPECT_EQ(ChessRules::IsLegal(t, Sq(m.substr(0, 2)), Sq(m.substr(2, 2))), c.legal) << c.why;
  }
}

TEST(ChessRules, TheEndOfTheGameAfterAMove) {
  // In the stalemate row the queen on f7 covers g8, g7 and h7 without attacking h8. In the last
  // row the knight takes the rook on c2, which leaves one knight against one bishop.
  struct Case {
    const char* why;
    const char* fen;
    const char* move;
    bool check;
    MoveEnd end;
    const char* note;
  } cases[] = {
      {"back-rank mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", true, MoveEnd::Checkmate, "Ra8#"},
      {"check", "6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", true, MoveEnd::None, "Ra8+"},
      {"stalemate", "7k/8/5Q2/6K1/8/8/8/8 w - - 0 1", "f6f7", false, MoveEnd::Stalemate, "Qf7"},
      {"quiet move", "6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "a1a7", false, MoveEnd::None, "Ra7"},
      {"knight against bishop after the last rook goes", "8/7b/8/8/3N4/2k5/2r5/K7 w - - 0 1", "d4c2", false,
       MoveEnd::InsufficientMaterial, "Nxc2"},
  };
  for (const auto& c : cases) {
    ChessTable t = Table(c.fen);
    std::string m = c.move;
    // Legality is asserted apart from the execution, so a badly written row stops here and not
    // with a puzzling check or end value.
    ASSERT_TRUE(ChessRules::IsLegal(t, Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << c.why;
    ExecutedMove done = ExecuteMove(t, Sq(m.substr(0, 2)), Sq(m.substr(2, 2)));
    EXPECT_EQ(done.check, c.check) << c.why;
    EXPECT_EQ(done.end, c.end) << c.why;
    EXPECT_EQ(done.note, c.note) << c.why;
  }
}

TEST(ChessRules, InsufficientMaterial) {
  // One minor piece on each side is a draw. Two on the same side are not, and that includes two
  // knights; a single pawn is also enough to play on.
  struct Case {
    const char* fen;
    bool draw;
  } cases[] = {
      {"8/8/8/8/8/2k5/8/K7 w - - 0 1", true},
      {"8/8/8/8/8/2kb4/8/K1N5 w - - 0 1", true},
      {"8/8/8/8/8/2k5/8/K1BB4 w - - 0 1", false},
      {"8/8/8/8/8/2k5/8/K1NN4 w - - 0 1", false},
      {"8/8/8/8/8/2k5/7P/K7 w - - 0 1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ChessRules::CheckInsufficientMaterialDrawRule(Table(c.fen)), c.draw) << c.fen;
}

TEST(ChessRules, ExecutionCastlesEnPassantAndPromotes) {
  // Castling: the rook comes along and the rights go.
  ChessTable t = Table("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  ExecutedMove castle = ExecuteMove(t, Sq("e1"), Sq("g1"));
  EXPECT_EQ(castle.kind, MoveKind::Castling);
  EXPECT_EQ(castle.note, "0-0");
  EXPECT_EQ(t.At(Sq("f1")), 'R');
  EXPECT_EQ(t.At(Sq("h1")), kEmpty);
  // One castling move clears both of white's rights and leaves black's alone.
  EXPECT_FALSE(t.wCastleKS || t.wCastleQS);
  EXPECT_TRUE(t.bCastleKS && t.bCastleQS);
  // ExecuteMove leaves the side to move as it was, so the turn has to be passed before black can
  // reply.
  ChangeTurn(t);
  ExecutedMove long_ = ExecuteMove(t, Sq("e8"), Sq("c8"));
  EXPECT_EQ(long_.note, "0-0-0");
  EXPECT_EQ(t.At(Sq("d8")), 'r');

  // En passant: the pawn beside is taken, no "x" in the text, the marker lives for one reply only.
  ChessTable ep = Table("4k3/8/8/4P3/8/8/8/4K3 b - - 0 1");
  ep.squares[Sq("d7")] = 'p';
  ExecuteMove(ep, Sq("d7"), Sq("d5"));
  ChangeTurn(ep);
  // The marker is d6, the square the pawn jumped over. The pawn move keeps the half-move counter
  // at 0, and passing the turn after black's move raises the move number from 1 to 2. Fen ends
  // with a space.
  EXPECT_EQ(ep.Fen(), "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2 ");
  ExecutedMove take = ExecuteMove(ep, Sq("e5"), Sq("d6"));
  EXPECT_EQ(take.kind, MoveKind::EnPassant);
  EXPECT_EQ(take.note, "d6");
  // The captured piece comes from d5, since d6 was empty before the move.
  EXPECT_EQ(take.captured, 'p');
  EXPECT_EQ(ep.At(Sq("d5")), kEmpty);

  // Promotion to each piece, with the letter after the square.
  const char* letters = "..NBRQ";
  for (int code = 2; code <= 5; code++) {
    ChessTable p = Table("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
    ExecutedMove push = ExecuteMove(p, Sq("e7"), Sq("d8"), code);
    EXPECT_EQ(push.kind, MoveKind::Promotion);
    EXPECT_EQ(p.At(Sq("d8")), letters[code]);
    // Four characters are compared because a rook or queen on d8 also checks the king on h8, which
    // can add a sign to the text.
    EXPECT_EQ(push.note.substr(0, 4), std::string("xd8") + letters[code]);
  }
}

TEST(ChessRules, MoveTextsDisambiguate) {
  // A pawn capture names its file when a second pawn could take on the same square: with pawns on
  // c4 and e4 it is "exd5", with e4 alone "xd5". Rooks on a1 and d1 can both reach b1, so the file
  // is added. The queens on h1 and h7 share a file, so the whole square is written.
  struct Case {
    const char* fen;
    const char* move;
    const char* note;
  } cases[] = {
      {kStartFen, "g1f3", "Nf3"},
      {"4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "xd5"},
      {"4k3/8/8/8/8/8/8/R2RK3 w - - 0 1", "a1b1", "Rab1"},
      {"4k3/7Q/8/8/8/8/8/4K2Q w - - 0 1", "h1e4", "Qh1e4"},
  };
  for (const auto& c : cases) {
    std::string m = c.move;
    // GetMoveNote gives the text without a check sign: the queen on e4 attacks the king on e8, yet
    // the note is plain "Qh1e4". The sign appears in the note of ExecuteMove. The note is taken
    // from the table before the move is made.
    EXPECT_EQ(GetMoveNote(Table(c.fen), Sq(m.substr(0, 2)), Sq(m.substr(2, 2))), c.note) << c.fen;
  }
}

TEST(ChessTable, FenReadAndWritten) {
  ChessTable start = Table(kStartFen);
  EXPECT_EQ(start.Fen(), std::string(kStartFen) + " ");
  ChessTable e3 = Table("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  // Squares count from a1 = 0 along the ranks, so e3 is 2 * 8 + 4 = 20. The pawn that can be taken
  // stands on e4, which is 28.
  EXPECT_EQ(e3.enPassantPos, 20);
  EXPECT_EQ(e3.enPassantEat, 28);
  EXPECT_EQ(e3.enPassantDur, 1);
  ChessTable d6 = Table("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  EXPECT_EQ(d6.enPassantPos, 43);
  // For a marker on the sixth rank the pawn is one rank lower: d6 is 43 and d5 is 43 - 8 = 35.
  EXPECT_EQ(d6.enPassantEat, 35);
  // Refused in turn: no fields, three ranks instead of eight, a missing sixth field, an unknown
  // piece letter, a counter that is not a number and an unknown side to move.
  for (const char* bad : {"", "8/8/8 w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1"})
    EXPECT_FALSE(ChessTable::FromFen(bad).has_value()) << bad;
}

TEST(ChessTable, TheEnPassantMarkerSetByHandTheSideToMovesCheckAndNoLegalMove) {
  // The pawn's square follows from the marker: 20 + 8 = 28 on the third rank, 43 - 8 = 35 on the
  // sixth. Both -1 and 64 lie off the board and reset all three fields to -1, replacing the d6
  // marker read from the FEN.
  struct Case {
    int pos, eat, dur;
  } cases[] = {{20, 28, 1}, {43, 35, 1}, {-1, -1, -1}, {64, -1, -1}};
  for (const Case& c : cases) {
    ChessTable t = Table("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    t.SetEnPassant(c.pos);
    EXPECT_EQ(std::make_tuple(t.enPassantPos, t.enPassantEat, t.enPassantDur), std::make_tuple(c.pos < 64 ? c.pos : -1, c.eat, c.dur))
        << c.pos;
  }
  ChessTable t = Table("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  t.RemoveEnpassant();
  // Removing the marker leaves the duration at 0, whereas setting an invalid square leaves it at
  // -1, so code that tests for "no marker" should look at the position.
  EXPECT_EQ(std::make_tuple(t.enPassantPos, t.enPassantEat, t.enPassantDur), std::make_tuple(-1, -1, 0));
  EXPECT_EQ(t.Fen(), "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1 ");
  // The side to move's check, without naming the side.
  EXPECT_TRUE(ChessRules::InCheck(Table("4k3/8/8/8/8/8/8/4RK2 b - - 0 1")));
  // The board is the same as above, with the rook on e1 attacking e8. White's own king is not
  // attacked, so the answer changes with the side to move.
  EXPECT_FALSE(ChessRules::InCheck(Table("4k3/8/8/8/8/8/8/4RK2 w - - 0 1")));
  // No legal move: mate with the king attacked, stalemate without; the other side's moves do not count.
  EXPECT_TRUE(ChessRules::Checkmate(Table("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"), true));
  // Checkmate also answers true for this stalemate, where nothing attacks h8. A caller has to
  // combine it with the check test to tell the two endings apart.
  EXPECT_TRUE(ChessRules::Checkmate(Table("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), true));
  EXPECT_FALSE(ChessRules::Checkmate(Table("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), false));
}

}  // namespace
}  // namespace twelve::chess::test
