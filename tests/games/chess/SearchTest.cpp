// The search: short mates and the faster mate, fixed-depth and iterative modes, aborts, the table.
#include <atomic>
#include <thread>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Search.h"

namespace twelve::chess::test {
namespace {

AISettings Settings(int depth, bool iterative, bool tt) {
  AISettings s;
  s.depth = depth;
  s.useIterativeDeepening = iterative;
  s.useFixedDepthSearch = iterative;
  s.useTranspositionTable = tt;
  return s;
}

std::pair<Move, int> SearchBoard(Board& b, const AISettings& s) {
  Search search(b, s);
  Move reported;
  search.onSearchComplete = [&](Move m) { reported = m; };
  search.StartSearch();
  EXPECT_EQ(reported, search.GetSearchResult().first);
  return search.GetSearchResult();
}

TEST(Search, FindsShortMates) {
  struct Case {
    const char* name;
    const char* fen;
    int depth;
    const char* move;
    int score;
  };
  const Case cases[] = {
      {"back rank mate in one", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 2, "a1a8", 99999},
      {"queen mate in one", "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", 3, "b1b8", 99999},
      {"mate in two", "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 4, "a1a6", 99997},
  };
  for (bool tt : {false, true}) {
    for (bool iterative : {false, true}) {
      for (const auto& c : cases) {
        Board b = FromFen(c.fen);
        auto [move, eval] = SearchBoard(b, Settings(c.depth, iterative, tt));
        EXPECT_EQ(PerftCounter::MoveName(move), c.move) << c.name << " tt " << tt << " id " << iterative;
        EXPECT_EQ(eval, c.score) << c.name;
        EXPECT_TRUE(Search::IsMateScore(eval));
        EXPECT_EQ(Search::NumPlyToMateFromScore(eval), 100000 - c.score);
      }
    }
  }
}

// With a mate in one and a slower mate on the board, the deeper search still plays the mate in one.
TEST(Search, PrefersTheFasterMate) {
  Board b = FromFen("6k1/5ppp/8/8/8/8/1Q6/R5K1 w - - 0 1");
  auto [move, eval] = SearchBoard(b, Settings(4, false, true));
  EXPECT_EQ(eval, 99999);
  Board after = b;
  after.MakeMove(move);
  MoveGenerator gen;
  EXPECT_TRUE(gen.GenerateMoves(after).empty());
  EXPECT_TRUE(gen.InCheck());
}

TEST(Search, IterativeDeepeningStopsAtMate) {
  Board b = FromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  AISettings s = Settings(6, true, true);
  Search search(b, s);
  search.StartSearch();
  // The mated side's lack of replies shows only with a ply left to generate them: the mate appears at depth 2.
  EXPECT_EQ(search.Diagnostics().lastCompletedDepth, 2);
  EXPECT_EQ(search.Diagnostics().move, "a1-a8");
  EXPECT_EQ(search.Diagnostics().moveVal, "Ra8#");

  s.endlessSearchMode = true;
  Search endless(b, s);
  endless.StartSearch();
  EXPECT_EQ(endless.Diagnostics().lastCompletedDepth, 6);
}

TEST(Search, AbortBeforeFirstIterationStillGivesALegalMove) {
  Board b = FromFen(kiwipete);
  AISettings s = Settings(0, true, true);
  s.useFixedDepthSearch = false;
  s.useThreading = true;
  Search search(b, s);
  Move result;
  std::atomic<bool> done{false};
  search.onSearchComplete = [&](Move m) { result = m; };
  std::thread worker([&] {
    search.StartSearch();
    done = true;
  });
  // Keep asking to stop: the request lands right after the search resets its flag, long before depth 1
  // of this position can complete.
  while (!done) search.EndSearch();
  worker.join();
  EXPECT_EQ(search.Diagnostics().lastCompletedDepth, 0);
  ASSERT_FALSE(result.IsInvalid());
  bool legal = false;
  MoveGenerator gen;
  for (const Move& m : gen.GenerateMoves(FromFen(kiwipete))) legal = legal || m == result;
  EXPECT_TRUE(legal);
}

TEST(Search, BehindSideTakesARepetition) {
  Board b = FromFen("6k1/8/8/8/8/8/5Q2/6K1 b - - 0 1");
  Play(b, {"g8h8", "g1h1", "h8g8", "h1g1"});
  // Kh8 reaches a position of the game's history, which counts as a draw below the root.
  auto [move, eval] = SearchBoard(b, Settings(1, false, false));
  EXPECT_EQ(PerftCounter::MoveName(move), "g8h8");
  EXPECT_EQ(eval, 0);
}

TEST(TranspositionTable, MateScoresAreRelativeToTheNode) {
  Board b = FromFen(FenUtility::startFen);
  TranspositionTable tt(b, 1000);
  // A mate found 5 plies from the root, stored at a node 3 plies from the root: 2 plies from that node.
  int score = 100000 - 5;
  tt.StoreEvaluation(4, 3, score, TranspositionTable::Exact, Move());
  EXPECT_EQ(tt.entries[tt.Index()].value, 100000 - 2);
  // Read back at ply 1, the same mate is 3 plies away from the root.
  EXPECT_EQ(tt.LookupEvaluation(4, 1, -1, 1), 100000 - 3);
  tt.StoreEvaluation(4, 3, -score, TranspositionTable::Exact, Move());
  EXPECT_EQ(tt.LookupEvaluation(4, 1, -1, 1), -(100000 - 3));
  // Ordinary scores are stored as they are.
  tt.StoreEvaluation(4, 3, 250, TranspositionTable::Exact, Move());
  EXPECT_EQ(tt.LookupEvaluation(4, 7, -1, 1), 250);
}

TEST(TranspositionTable, BoundsDepthAndKey) {
  Board b = FromFen(FenUtility::startFen);
  TranspositionTable tt(b, 1000);
  tt.StoreEvaluation(3, 0, 40, TranspositionTable::UpperBound, Move());
  EXPECT_EQ(tt.LookupEvaluation(3, 0, 50, 60), 40);
  EXPECT_EQ(tt.LookupEvaluation(3, 0, 30, 60), TranspositionTable::lookupFailed);
  EXPECT_EQ(tt.LookupEvaluation(4, 0, 50, 60), TranspositionTable::lookupFailed);  // too shallow
  tt.StoreEvaluation(3, 0, 40, TranspositionTable::LowerBound, Move());
  EXPECT_EQ(tt.LookupEvaluation(3, 0, 0, 30), 40);
  EXPECT_EQ(tt.LookupEvaluation(3, 0, 0, 50), TranspositionTable::lookupFailed);
  Play(b, {"e2e4"});
  EXPECT_EQ(tt.LookupEvaluation(0, 0, -1000, 1000), TranspositionTable::lookupFailed);  // other key
  tt.enabled = false;
  tt.StoreEvaluation(3, 0, 40, TranspositionTable::Exact, Move());
  EXPECT_EQ(tt.LookupEvaluation(0, 0, -1000, 1000), TranspositionTable::lookupFailed);
}

TEST(TranspositionTable, IndexIsTheKeyModuloTheSize) {
  // The index is computed without a division; it must still be exactly the remainder, at the ends of the
  // key range and around multiples of the size.
  Board b = FromFen(FenUtility::startFen);
  const uint64_t startKey = b.ZobristKey;
  for (int size : {1, 7, 1000, 64000, 65536, 99991}) {
    TranspositionTable tt(b, size);
    const uint64_t n = static_cast<uint64_t>(size);
    for (uint64_t key : {uint64_t{0}, uint64_t{1}, n - 1, n, n + 1, n * 12345 - 1, uint64_t{1} << 63,
                         ~uint64_t{0}, ~uint64_t{0} - n, uint64_t{0x9E3779B97F4A7C15}, startKey}) {
      b.ZobristKey = key;
      EXPECT_EQ(tt.Index(), key % n) << "size " << size << " key " << key;
    }
  }
}

TEST(AISettings, LevelsPlayDifferently) {
  // A knight fork pays off only on the ply after the reply: level 1 sees it, level 0 does not.
  Board b = FromFen("r3k3/8/8/1N6/8/8/8/6K1 w - - 0 1");
  AISettings level0 = AISettings::ForLevel(0, nullptr);
  AISettings level1 = AISettings::ForLevel(1, nullptr);
  EXPECT_NE(PerftCounter::MoveName(SearchBoard(b, level0).first), "b5c7");
  EXPECT_EQ(PerftCounter::MoveName(SearchBoard(b, level1).first), "b5c7");
  AISettings level2 = AISettings::ForLevel(2, nullptr);
  EXPECT_TRUE(level2.useThreading && level2.useIterativeDeepening && !level2.useFixedDepthSearch);
  EXPECT_EQ(level2.searchTimeMillis, 1000);
  EXPECT_TRUE(level0.useThreading && level1.useThreading);  // never inside a frame
  EXPECT_FALSE(level0.useIterativeDeepening || level1.useIterativeDeepening);
  EXPECT_EQ(level0.maxBookPly, 4);
  EXPECT_EQ(level1.maxBookPly, 6);
  EXPECT_EQ(level2.maxBookPly, 10);
}

}  // namespace
}  // namespace twelve::chess::test

namespace twelve::chess::test {
namespace {

// Positions full of exchanges where the captures-only search below levels 0 and 1 used to run for
// 4 to 8 s; with the levels' time limit the reply comes within 2 s and is still a searched legal move.
TEST(Search, TheLowLevelsAnswerWithinTheirTimeLimit) {
  InitNumbers();
  struct Case {
    int level;
    const char* fen;
  };
  const Case cases[] = {
      {0, "n1rq1k2/p1pp1pb1/b4npB/3pN2r/1p2P3/PQN4p/1PP1BPPP/R3K2R b KQ - 6 7"},
      {1, "r1b1N3/p1ppqp1r/1nPPPbp1/7B/kpN5/P1BQ4/1PP2PpP/R3K2R b KQ - 0 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    AISettings settings = AISettings::ForLevel(c.level, nullptr);
    settings.useBook = false;
    Board b = FromFen(c.fen);
    Search search(b, settings);
    Move reported = Move::InvalidMove();
    search.onSearchComplete = [&](Move m) { reported = m; };
    search.ArmSearch();
    const auto started = std::chrono::steady_clock::now();
    // The engine player's timer: a stop request once the level's time is up.
    std::thread timer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(settings.searchTimeMillis));
      search.EndSearch();
    });
    search.StartSearch();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    timer.join();
    EXPECT_LT(seconds, 2.0);
    EXPECT_FALSE(Find(b, PerftCounter::MoveName(reported)).IsInvalid()) << PerftCounter::MoveName(reported);
  }
}

}  // namespace
}  // namespace twelve::chess::test
