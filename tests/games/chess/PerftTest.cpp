// Move generation counted against the published perft results and against the reference engine.
#include <chrono>
#include <random>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"
#include "platform/sdk/UciChessEngine.h"

namespace twelve::chess::test {
namespace {

// A position with its expected leaf count at one depth. The counter is checked against fixed
// numbers, against a second engine on positions from random play, and then for its suite, divide
// and refusal output. The log callback carries the text: null silences it for the long counts, and
// elsewhere it collects lines to compare. The Zobrist numbers must be filled in before boards are
// used, by FromFen or directly.
struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;
};

TEST(PerftCounter, PublishedPositions) {
  const PerftCase cases[] = {
      {"start", FenUtility::startFen, 5, 4865609},
      {"kiwipete", kiwipete, 4, 4085603},
      {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
      {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
      {"promotions mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
      {"check tricks", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
      {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
  };
  // Lasts to the end of the test, and its destructor turns the trace on again for the tests that
  // read it.
  QuietTrace quiet;
  for (const auto& c : cases) {
    PerftCounter perft;
    perft.log = nullptr;
    EXPECT_EQ(perft.RunSingleTest(c.fen, c.depth), c.nodes) << c.name;
  }
}

// Random games reach positions the published ones miss (late promotions, odd en-passant pins); each is
// counted by both engines.
TEST(PerftCounter, MatchesReferenceEngineOnRandomPlay) {
  UciChessEngine reference;
  if (!reference.Available()) GTEST_SKIP() << "no reference engine installed";
  InitNumbers();
  QuietTrace quiet;
  // The fixed seed and the generator's fixed move order give the same games on each run, so a
  // mismatch can be reproduced.
  std::mt19937 rng(20261226);
  MoveGenerator gen;
  PerftCounter perft;
  perft.log = nullptr;
  int compared = 0;
  for (int game = 0; game < 30 && compared < 300; game++) {
    Board board = FromFen(game % 3 == 0 ? kiwipete : FenUtility::startFen);
    for (int ply = 0; ply < 120 && compared < 300; ply++) {
      MoveList moves = gen.GenerateMoves(board);
      if (moves.empty()) break;
      // Compares at plies 9, 19 and so on up to 119, at most 12 times a game.
      if (ply % 10 == 9) {
        std::string fen = FenUtility::CurrentFen(board);
        // The counter searches its own board, loaded from the text that the other engine also
        // gets, so the game's board is left alone.
        ASSERT_TRUE(perft.GetBoard().LoadPosition(fen)) << fen;
        uint64_t ours = perft.Search(3);
        auto theirs = reference.Perft(fen, 3, 60000);
        // Must end the test, because the next line reads the value.
        ASSERT_TRUE(theirs.has_value()) << fen;
        EXPECT_EQ(ours, *theirs) << fen;
        compared++;
      }
      // The list is known not to be empty here, so the remainder is a valid index.
      board.MakeMove(moves[static_cast<int>(rng() % static_cast<unsigned>(moves.Count()))]);
    }
  }
  // Guards against a run that passes because the games ended early and little was compared.
  EXPECT_GE(compared, 200);
}

TEST(PerftCounter, SuiteFormatAndLog) {
  const std::string suite =
      "ignored {\n"
      "1,20,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
      "not a test line\n"
      "2,400,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
      "2,401,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
      "} 3,8902,ignored after the brace";
  auto tests = PerftCounter::GetSuiteTests(suite);
  // Three lines between the braces parse as depth, count and position; the plain text there and
  // all that follows the closing brace are skipped.
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_EQ(tests[1].depth, 2);
  EXPECT_EQ(tests[1].expectedNodeCount, 400u);

  InitNumbers();
  PerftCounter perft;
  std::vector<std::string> lines;
  perft.log = [&](const std::string& l) { lines.push_back(l); };
  perft.repetitionPauseSeconds = 0.2;
  auto started = std::chrono::steady_clock::now();
  // The third line expects 401 where 400 is right, so the suite must fail while its other lines
  // pass.
  EXPECT_FALSE(perft.RunSuite(tests, 2));
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.2)
      << "a rest before the second repetition";
  // One heading, three results and a summary for the first repetition come before the second adds
  // its own. Times vary, so most lines are compared by their beginning.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Running Test Suite... (repetition 1 of 2)");
  EXPECT_EQ(lines[1].rfind("Test 1/3 Passed. Generated 20 moves in ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3].rfind("Test 3/3 Failed. Generated 400 moves in ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("Suite failed. Total time: ", 0), 0u) << lines[4];
  EXPECT_EQ(lines.back().rfind("Suite run 2 times. Time (ms): min = ", 0), 0u) << lines.back();
}

TEST(PerftCounter, ASuiteLineBelowDepthOneIsRefusedNotCountedAsDepthOne) {
  InitNumbers();
  for (const char* depth : {"0", "-3"}) {
    SCOPED_TRACE(depth);
    PerftCounter perft;
    std::vector<std::string> lines;
    perft.log = [&](const std::string& l) { lines.push_back(l); };
    auto tests = PerftCounter::GetSuiteTests(std::string("{\n") + depth + ",20," + FenUtility::startFen + "\n}");
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_FALSE(perft.RunSuite(tests)) << "20 is the count at depth 1, but the line asks for another depth";
    // The heading, the refusal and the failed result, in that order.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string("Perft depth must be at least 1, not ") + depth);
    EXPECT_EQ(lines[2].rfind("Test 1/1 Failed.", 0), 0u) << lines[2];
  }
}

TEST(PerftCounter, DivideReportsMismatches) {
  InitNumbers();
  PerftCounter perft;
  std::vector<std::string> lines;
  perft.log = [&](const std::string& l) { lines.push_back(l); };
  // Of the expected text, e2e4 agrees and stays silent, the blank line is skipped, g1f3 gives two
  // lines and zz one. With the total that makes four, so moves missing from the expected text are
  // not reported.
  perft.RunSingleTest(FenUtility::startFen, 2, true, "e2e4: 20\n\ng1f3: 21\nzz: 1\n");
  EXPECT_EQ(perft.perftDivideResults.size(), 20u);
  // Each first move leaves Black 20 replies, so the 20 entries add up to the 400 in the last line.
  EXPECT_EQ(perft.perftDivideResults["e2e4"], 20u);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "g1f3: Expected 21 but had 20");
  EXPECT_EQ(lines[1], "Fen after this move: rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1");
  EXPECT_EQ(lines[2], "Expected move: zz, but was not found.");
  EXPECT_EQ(lines[3].rfind("Num nodes: 400 at depth: 2 in ", 0), 0u);
}

TEST(PerftCounter, DepthBelowOneIsRefusedInsteadOfRecursingForever) {
  InitNumbers();
  PerftCounter perft;
  std::vector<std::string> lines;
  perft.log = [&](const std::string& l) { lines.push_back(l); };
  for (bool divide : {false, true}) {
    // The callback appends to the same list in both passes, so it is emptied to keep the count at
    // one.
    lines.clear();
    EXPECT_EQ(perft.RunSingleTest(FenUtility::startFen, 0, divide), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Perft depth must be at least 1, not 0");
  }
}

}  // namespace
}  // namespace twelve::chess::test
