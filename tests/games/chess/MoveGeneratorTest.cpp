// The generator's fixed order and its legality rules in the positions where they matter.
#include <algorithm>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"

namespace twelve::chess::test {
namespace {

// Turns a move list into long names without changing its order, so the tests can compare whole
// lists or look up single moves. Order is checked as strictly as content, because the notation
// reader takes the first match and move ordering keeps equal scores in generated order. A changed
// order can therefore change the moves that are read or played even when the set of legal moves is
// right.
std::vector<std::string> Names(const MoveList& moves) {
  std::vector<std::string> names;
  for (const Move& m : moves) names.push_back(PerftCounter::MoveName(m));
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

TEST(MoveGenerator, StartPositionOrder) {
  Board b = FromFen(FenUtility::startFen);
  MoveGenerator gen;
  // Knights in list order (b1 before g1), jumps 15, 17, ...; then pawns a to h, push before double push.
  std::vector<std::string> expected = {"b1a3", "b1c3", "g1f3", "g1h3"};
  // Two moves for each of eight files, after the four knight moves, make the 20 legal moves of the
  // start position.
  for (char f = 'a'; f <= 'h'; f++) {
    expected.push_back(std::string{f, '2', f, '3'});
    expected.push_back(std::string{f, '2', f, '4'});
  }
  EXPECT_EQ(Names(gen.GenerateMoves(b)), expected);
}

TEST(MoveGenerator, CastlingFollowsTheKingStepItPasses) {
  Board b = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  MoveGenerator gen;
  auto names = Names(gen.GenerateMoves(b));
  // Gives the place in the list, or the length of the list for a name that is not in it.
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_EQ(at("e1g1"), at("e1f1") + 1);
  EXPECT_EQ(at("e1c1"), at("e1d1") + 1);
  EXPECT_LT(at("e1c1"), at("a1b1"));  // king moves come before the rooks'
}

TEST(MoveGenerator, LegalityCases) {
  struct Case {
    const char* name;
    const char* fen;
    std::vector<const char*> present;
    std::vector<const char*> absent;
    int count;  // -1: not checked
  };
  // Some rows hinge on one detail. On a5 the king is exposed only because en passant takes both b5
  // and c5 off the rank, leaving the rook on h5 a clear line. Stepping from e1 to f1 stays on the
  // line of the rook on a1, so the king must not shield the square behind it. For queenside
  // castling b1 has to be empty but may be attacked, since the king crosses just d1 and c1.
  const Case cases[] = {
      {"double check: king moves only", "4k3/8/8/8/8/3n4/8/r3K3 w - - 0 1", {"e1e2", "e1d2"}, {}, 2},
      {"rook pinned on a file moves along it", "4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1", {"e2e8", "e2e3"}, {"e2d2"}, -1},
      {"pinned knight never moves", "4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", {}, {"e2c3", "e2g3"}, -1},
      {"knight check: no blocks", "4k3/8/8/8/8/3n4/8/R3K3 w - - 0 1", {"e1e2", "e1d1"}, {"a1d1"}, -1},
      {"no retreat along the checking rook", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", {"e1e2"}, {"e1f1", "e1d1"}, -1},
      {"en passant exposing the rank", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", {}, {"b5c6"}, -1},
      {"en passant taking the checking pawn", "8/8/8/2k5/3Pp3/8/8/3K4 b - d3 0 1", {"e4d3"}, {}, -1},
      {"no castling in check", "4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", {}, {"e1g1", "e1c1"}, -1},
      {"no castling through attack", "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", {"e1c1"}, {"e1g1"}, -1},
      {"no castling into attack", "4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", {"e1c1"}, {"e1g1"}, -1},
      {"queenside blocked on b1", "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", {"e1g1"}, {"e1c1"}, -1},
      {"queenside allowed with b1 attacked", "4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", {"e1c1", "e1g1"}, {}, -1},
  };
  // One generator serves all the rows, so nothing from an earlier position, such as a pin or a
  // check, may linger in the next.
  MoveGenerator gen;
  for (const auto& c : cases) {
    Board b = FromFen(c.fen);
    auto names = Names(gen.GenerateMoves(b));
    for (const char* n : c.present) EXPECT_TRUE(Has(names, n)) << c.name << ": " << n;
    for (const char* n : c.absent) EXPECT_FALSE(Has(names, n)) << c.name << ": " << n;
    // A negative count marks a row whose total is not checked.
    if (c.count >= 0) {
      EXPECT_EQ(static_cast<int>(names.size()), c.count) << c.name;
    }
  }
}

TEST(MoveGenerator, PromotionModes) {
  Board b = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  MoveGenerator gen;
  // Sets the mode on the shared generator, then keeps the names that start with a7a8, which drops
  // the king's moves.
  auto promotions = [&](MoveGenerator::PromotionMode mode) {
    gen.promotionsToGenerate = mode;
    std::vector<std::string> out;
    for (const auto& n : Names(gen.GenerateMoves(b))) {
      if (n.rfind("a7a8", 0) == 0) out.push_back(n);
    }
    return out;
  };
  EXPECT_EQ(promotions(MoveGenerator::PromotionMode::All), (std::vector<std::string>{"a7a8q", "a7a8n", "a7a8r", "a7a8b"}));
  EXPECT_EQ(promotions(MoveGenerator::PromotionMode::QueenAndKnight), (std::vector<std::string>{"a7a8q", "a7a8n"}));
  EXPECT_EQ(promotions(MoveGenerator::PromotionMode::QueenOnly), (std::vector<std::string>{"a7a8q"}));
}

TEST(MoveGenerator, CapturesOnlyKeepsEnPassant) {
  Board b = FromFen("r3k3/8/8/3pP3/8/8/8/R3K3 w Qq d6 0 1");
  MoveGenerator gen;
  // With false as the second argument quiet moves are left out. En passant lands on an empty
  // square, so a test for a piece on the target alone would miss e5d6.
  EXPECT_EQ(Names(gen.GenerateMoves(b, false)), (std::vector<std::string>{"a1a8", "e5d6"}));
}

}  // namespace
}  // namespace twelve::chess::test
