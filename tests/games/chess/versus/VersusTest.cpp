// The file-based match harness: records through the shared folder and a player's turn-taking.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/versus/VersusEngine.h"

namespace twelve::chess::test {
namespace {

namespace fs = std::filesystem;

class Versus : public ::testing::Test {
 protected:
  void SetUp() override {
    InitNumbers();
    folder = fs::temp_directory_path() / ("chess-versus-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    settings.depth = 2;
    settings.useTranspositionTable = true;
    settings.useThreading = true;  // no search report on the log
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  AISettings settings;
};

TEST_F(Versus, RecordsRoundTripAndDamagedOnesAreRefused) {
  VersusFolder comm(folder);
  EXPECT_FALSE(comm.ManagerFileExists());
  comm.WriteManagerFile({7, 9, true, 3, 12, 796});
  auto info = comm.ReadManagerFile();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->blackID, 9);
  EXPECT_TRUE(info->gameInProgress);
  EXPECT_EQ(info->lastMove, 796);
  comm.WritePlayerInfo({"Alpha", 7, 4, 1804});
  ASSERT_EQ(comm.GetPlayerFiles().size(), 1u);
  EXPECT_EQ(comm.GetPlayerFiles()[0].filename(), "Player_Alpha_7.player");
  EXPECT_EQ(comm.GetPlayerInfo(comm.GetPlayerFiles()[0])->lastMove, 1804);

  std::ofstream(folder / "Manager.json") << "{ not json";
  EXPECT_FALSE(comm.ReadManagerFile());
}

TEST_F(Versus, PlayerTakesItsTurnsAndRefusesIllegalMoves) {
  VersusFolder comm(folder);
  std::vector<std::string> log;
  VersusEngine player("../Alpha", settings, comm, 7);
  player.log = [&](const std::string& l) { log.push_back(l); };
  auto now = VersusEngine::Clock::now();
  player.Update(now);
  ASSERT_EQ(comm.GetPlayerFiles().size(), 1u);
  EXPECT_EQ(comm.GetPlayerFiles()[0].filename(), "Player____Alpha_7.player");  // the name cannot leave the folder

  comm.WriteManagerFile({7, 9, true, 1, 0, 0});
  comm.Update();
  EXPECT_TRUE(player.Thinking());
  EXPECT_EQ(log[1], "Game 1 started. Playing as White");
  EXPECT_EQ(log[2], "Started thinking... ply = 0");
  player.Update(now + std::chrono::milliseconds(500));
  EXPECT_TRUE(player.Thinking()) << "thinks for at least a second";
  player.Update(now + std::chrono::milliseconds(1100));
  EXPECT_FALSE(player.Thinking());
  PlayerInfo mine = *comm.GetPlayerInfo(comm.GetPlayerFiles()[0]);
  Board start = FromFen(FenUtility::startFen);
  EXPECT_FALSE(Find(start, PerftCounter::MoveName(Move(mine.lastMove))).IsInvalid());
  EXPECT_EQ(mine.lastMovePly, 0);

  // The reply at ply 1 is checked before it is made.
  player.OnManagerUpdated({7, 9, true, 1, 2, Move(0, 63).Value()}, now);
  EXPECT_FALSE(player.Thinking());
  EXPECT_NE(log.back().find("Ignored an illegal move"), std::string::npos);
  Board afterWhite = start;
  afterWhite.MakeMove(Move(mine.lastMove));
  Move reply = Find(afterWhite, "g8f6");
  player.OnManagerUpdated({7, 9, true, 1, 2, reply.Value()}, now);
  EXPECT_TRUE(player.Thinking());
  EXPECT_EQ(player.GetBoard().plyCount, 2);
}

TEST_F(Versus, FilesLeftFromAnEarlierMatchAreNotReportedAsChanges) {
  {
    VersusFolder earlier(folder);
    earlier.WriteManagerFile({1, 2, true, 4, 10, 0});
  }
  VersusFolder comm(folder);
  int updates = 0;
  comm.onManagerUpdated = [&](const VersusInfo&) { ++updates; };
  comm.Update();
  EXPECT_EQ(updates, 0);
  const auto manager = folder / "Manager.json";
  std::filesystem::last_write_time(manager, std::filesystem::last_write_time(manager) + std::chrono::seconds(1));
  comm.Update();
  EXPECT_EQ(updates, 1) << "a later change is reported";
}

}  // namespace
}  // namespace twelve::chess::test
