// The search's exact footprint on a handful of positions: nodes visited (quiescence included), the chosen
// move and its score. A change made for speed must leave every one of them as it is.
#include <gtest/gtest.h>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Search.h"
#include "games/chess/engine/Zobrist.h"

namespace twelve::chess::test {
namespace {

struct Footprint {
  long long nodes;
  std::string move;
  int eval;
};

Footprint Play(Search& search) {
  search.StartSearch();
  auto [move, eval] = search.GetSearchResult();
  return {static_cast<long long>(search.NumNodes()) + search.NumQNodes(), PerftCounter::MoveName(move), eval};
}

TEST(SearchFingerprint, NodeCountsMovesAndScoresStayExactlyAsTheyAre) {
  if (!Zobrist::IsInitialized()) Zobrist::InitZobrist();
  struct Case {
    const char* name;
    const char* fen;
    int depth;
    Footprint first, second;  // a second search of the same position on the same board
  };
  const Case cases[] = {
      {"start", FenUtility::startFen, 5, {19497, "b1c3", 40}, {22728, "g1f3", 40}},
      {"middlegame", "r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2N1PN2/PP2BPPP/R1BQ1RK1 w - - 0 8", 5, {632872, "c4d5", 10}, {663312, "c4d5", 10}},
      {"open game", "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 4, {39939, "b1c3", 20}, {39937, "b1c3", 20}},
      {"castling and checks", "r3k2r/ppp2ppp/2n1bn2/3qp3/3P4/2N1BN2/PPP1QPPP/R3K2R b KQkq - 1 9", 4, {12157, "d5d4", 60}, {12174, "d5d4", 60}},
      {"endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, {8937, "b4f4", 82}, {8937, "b4f4", 82}},
      {"promotion race", "8/P6k/8/8/8/8/6Kp/8 w - - 0 1", 6, {1637, "g2h2", 150}, {1637, "g2h2", 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = FromFen(c.fen);
    AISettings settings;
    settings.depth = c.depth;
    settings.useTranspositionTable = true;
    settings.clearTTEachMove = true;
    settings.useThreading = true;  // no debug report
    Search search(board, settings);
    Footprint first = Play(search);
    Footprint second = Play(search);
    // The second search differs from the first only because the piece lists come back from make and
    // unmake in another order, which the generation order follows.
    for (auto [got, want] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
      EXPECT_EQ(got.nodes, want.nodes);
      EXPECT_EQ(got.move, want.move);
      EXPECT_EQ(got.eval, want.eval);
    }
  }
}

}  // namespace
}  // namespace twelve::chess::test
