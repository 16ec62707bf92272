// The native chess engine service against the real engine process, against a stand-in that never answers
// a search, and its fake.
#include "platform/sdk/UciChessEngine.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>

#include "platform/sdk/fakes/FakeChessEngine.h"
#include "platform/store/Files.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace twelve {
namespace {

// Runs the chess service against three partners: an installed engine, a shell script that goes
// silent, and the in-memory fake. Requests are checked before a process is started, the process is
// launched by the first accepted request, and one that died or was killed is replaced on the next.
// Starts and ProcessId make that life cycle visible. Most searches use this position, where the
// rook mates on a8 because Black's own pawns shut the king in.
constexpr const char* kMateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

class UciChessEngineTest : public test::SdkTest {
 protected:
  // Uses the steady clock, so a change of the system time can't distort the measured limits.
  static int64_t MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
  }
};

TEST_F(UciChessEngineTest, TheRealEngineAnswersAMateInOneAndComesBackAfterBeingKilled) {
  UciChessEngine engine;
  // The rest depends on an installed engine, so a machine without one reports a skip, not a
  // failure.
  if (!engine.Available()) GTEST_SKIP() << "no engine installed at " << UciChessEngine::defaultPath;

  auto mate = engine.Search({kMateInOne, {}, 20, 200, 0});
  ASSERT_TRUE(mate);
  EXPECT_EQ(mate->bestMove, "a1a8");
  EXPECT_EQ(mate->mateInMoves, 1);
  // The moves played from the start position count: after Kg1-f1 and Kg8-h8 the mate is still Ra8.
  auto later = engine.Search({kMateInOne, {"g1f1", "g8h8"}, 20, 100, 1});
  ASSERT_TRUE(later);
  EXPECT_EQ(later->bestMove, "a1a8");
  // Black isn't in check but has no legal move. The search still succeeds, with an empty move,
  // unlike a failed search, which gives no result at all.
  auto stalemate = engine.Search({"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", {}, 20, 100, 0});
  ASSERT_TRUE(stalemate);
  EXPECT_EQ(stalemate->bestMove, "");
  // 8902 is the well-known number of move sequences three half-moves deep from the starting
  // position.
  EXPECT_EQ(engine.Perft("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 10000), 8902u);

  pid_t first = engine.ProcessId();
  ASSERT_GT(first, 0);
  ASSERT_EQ(kill(first, SIGKILL), 0);
  // Nothing restarts the engine by hand: the search itself has to notice the dead process and
  // launch another, which makes two starts.
  auto again = engine.Search({kMateInOne, {}, 20, 100, 0});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->bestMove, "a1a8");
  EXPECT_NE(engine.ProcessId(), first);
  EXPECT_EQ(engine.Starts(), 2);
}

TEST_F(UciChessEngineTest, AnIllegalPositionIsRefusedBeforeAnythingIsSent) {
  UciChessEngine engine;
  // The first position has two white kings and no black one. The second is legal, but its move
  // carries a line break and a further engine command, which must not reach a protocol that reads
  // line by line.
  for (const ChessSearch& bad : {ChessSearch{"8/8/8/8/8/8/8/K6K w - - 0 1", {}, 20, 100, 0},
                                 ChessSearch{kMateInOne, {"a1a8\nsetoption name Threads value 64"}, 20, 100, 0}}) {
    EXPECT_FALSE(engine.Search(bad));
  }
  // White is to move while the rook on a1 already attacks the king on a8, which can't arise in a
  // legal game.
  EXPECT_FALSE(engine.Perft("k7/8/8/8/8/8/8/R5K1 w - - 0 1", 2, 1000));
  EXPECT_EQ(engine.Starts(), 0) << "no engine was even started for a refused request";
  EXPECT_NE(Log::Captured().find("refused a search"), std::string::npos);
}

TEST_F(UciChessEngineTest, ASilentEngineIsKilledWithinTheTimeAndAGrace) {
  // Shakes hands, then never answers a search.
  std::string script = dir + "/silent-engine";
  // Answers the two handshake lines and ignores everything else, so the service starts up normally
  // and then waits in vain for a move.
  ASSERT_TRUE(Files::WriteAtomic(script,
                                 "#!/bin/sh\nwhile read line; do case \"$line\" in\n uci) echo uciok;;\n"
                                 " isready) echo readyok;;\n esac; done\n"));
  chmod(script.c_str(), 0755);
  UciChessEngine engine(script, 200);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(engine.Search({kMateInOne, {}, 5, 100, 0}));
  int64_t took = MsSince(start);
  EXPECT_GE(took, 100);
  // 100 ms of move time, 200 ms of grace from the constructor and 250 ms of slack for a busy
  // machine: under 550 ms in all.
  EXPECT_LT(took, 100 + 200 + 250);
  EXPECT_EQ(engine.ProcessId(), -1) << "the silent engine was killed";
  EXPECT_NE(Log::Captured().find("no answer within the move time"), std::string::npos);
  // The next request starts a fresh engine rather than waiting on the dead one.
  EXPECT_FALSE(engine.Search({kMateInOne, {}, 5, 50, 0}));
  // One start for each of the two searches, since the first process was killed.
  EXPECT_EQ(engine.Starts(), 2);

  UciChessEngine missing(dir + "/no-such-engine");
  EXPECT_FALSE(missing.Available());
  EXPECT_FALSE(missing.Search({kMateInOne, {}, 5, 50, 0}));
}

TEST_F(UciChessEngineTest, TheFakeRefusesLikeTheEngineAndAnswersInOrder) {
  auto fake = std::make_shared<FakeChessEngine>();
  Sdk::Install(fake);
  ASSERT_EQ(Sdk::ChessEngine().get(), fake.get());
  fake->QueueMoves({"e2e4", "d2d4"});
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  EXPECT_FALSE(Sdk::ChessEngine()->Search({"8/8/8/8/8/8/8/K6K w - - 0 1", {}, 20, 100, 0}));
  // Still the first queued move: the refused position before it used up nothing.
  EXPECT_EQ(Sdk::ChessEngine()->Search({start, {}, 3, 100, 0})->bestMove, "e2e4");
  EXPECT_EQ(Sdk::ChessEngine()->Search({start, {"e2e4", "e7e5"}, 3, 100, 0})->bestMove, "d2d4");
  EXPECT_FALSE(Sdk::ChessEngine()->Search({start, {}, 3, 100, 0})) << "an empty queue is a silent engine";
  // Four searches were asked for. The refused one isn't recorded, while the one that found the
  // queue empty is.
  ASSERT_EQ(fake->Searches().size(), 3u);
  EXPECT_EQ(fake->Searches()[1].moves, (std::vector<std::string>{"e2e4", "e7e5"}));
  // Takes the fake out again, and the cast shows that the real service is back in its place.
  Sdk::InstallLocal();
  EXPECT_NE(dynamic_cast<UciChessEngine*>(Sdk::ChessEngine().get()), nullptr);
}

}  // namespace
}  // namespace twelve
