// The native engine bridge's copy of the game turns the table's calls into full moves.
#include "games/chess/rules/NativeEnginePosition.h"

#include "tests/games/chess/rules/RulesFixture.h"

namespace twelve::chess::test {
namespace {

TEST(NativeEnginePosition, CastlingEnPassantAndPromotionBecomeFullMoves) {
  NativeEnginePosition game;
  EXPECT_FALSE(game.CallMove(Sq("e2"), Sq("e4"))) << "nothing is held before an init";
  ASSERT_TRUE(game.Init(5, 20, "r3k2r/6P1/8/8/3p4/8/4P3/R3K2R w KQkq - 0 1 "));
  // The double step leaves e3 as the en-passant square, which the next call depends on: it names
  // the taking pawn's square d4, and the target e3 comes from the board.
  EXPECT_TRUE(game.CallMove(Sq("e2"), Sq("e4")));
  EXPECT_TRUE(game.EnPassantMove(Sq("d4")));
  EXPECT_TRUE(game.CastleMove(0));
  // The same call serves both sides, with 0 for king side and 1 for queen side. It is black's turn
  // here, so the move is e8c8.
  EXPECT_TRUE(game.CastleMove(1));
  EXPECT_TRUE(game.PromotionMove(Sq("g7"), Sq("g8"), 2));
  EXPECT_EQ(game.Moves(), (std::vector<std::string>{"e2e4", "d4e3", "e1g1", "e8c8", "g7g8n"}));
  EXPECT_FALSE(game.CallMove(Sq("a1"), Sq("b3"))) << "not legal on the bridge's own board";
  game.Release();
  EXPECT_FALSE(game.CastleMove(0));
  EXPECT_FALSE(game.Init(5, 20, "not a fen"));

  // The start square sits above the low six bits: 52 * 64 + 60 = 3388. The promotion letter is not
  // part of the number.
  EXPECT_EQ(NativeEnginePosition::SearchResult("e7e8q"), (Sq("e7") << 6) | Sq("e8"));
  EXPECT_EQ(NativeEnginePosition::from_sq(NativeEnginePosition::SearchResult("g1f3")), Sq("g1"));
  EXPECT_EQ(NativeEnginePosition::to_sq(NativeEnginePosition::SearchResult("g1f3")), Sq("f3"));
  EXPECT_EQ(NativeEnginePosition::SearchResult(""), 0);
}

}  // namespace
}  // namespace twelve::chess::test
