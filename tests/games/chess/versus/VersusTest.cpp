// The file-based match harness: records through the shared folder and a player's turn-taking.
#include <filesystem>
#include <fstream>
#include <thread>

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

}

// Each field is read with its type checked: a record with one wrong field is refused whole, never thrown on.
TEST_F(Versus, RecordsWithAFieldOfTheWrongTypeAreRefused) {
  VersusFolder comm(folder);
  struct Case {
    const char* name;
    const char* manager;  // Manager.json
    const char* player;   // a .player file
  };
  const std::vector<Case> cases = {
      {"not JSON", "{ not json", "{\"id\":"},
      {"a string for an id", R"({"whiteID":"x","gameInProgress":true})", R"({"playerName":"A","id":"7"})"},
      {"an array for a count", R"({"numPly":[1]})", R"({"lastMovePly":[1]})"},
      {"a number for a flag or a name", R"({"gameInProgress":1})", R"({"playerName":5})"},
      {"a move out of range", R"({"lastMove":70000})", R"({"lastMove":-1})"},
      {"not an object", "[1,2]", "\"Alpha\""},
      {"binary damage", "\x01\xff\xfe", "\x00\x00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "Manager.json", std::ios::trunc) << c.manager;
    std::ofstream(folder / "Player_A_7.player", std::ios::trunc) << c.player;
    EXPECT_FALSE(comm.ReadManagerFile());
    EXPECT_FALSE(comm.GetPlayerInfo(folder / "Player_A_7.player"));
  }
  std::ofstream(folder / "Manager.json", std::ios::trunc) << R"({"whiteID":3,"numPly":2})";
  auto partial = comm.ReadManagerFile();
  ASSERT_TRUE(partial) << "missing fields keep their defaults";
  EXPECT_EQ(partial->whiteID, 3);
  EXPECT_EQ(partial->numPly, 2);
  EXPECT_FALSE(partial->gameInProgress);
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
  // Past the second, the move goes out as soon as the search has one: on a busy machine that can take a
  // while of real time, so the test waits for it (bounded) rather than assume it.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    player.Update(now + std::chrono::milliseconds(1100));
    if (player.Thinking()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (player.Thinking() && std::chrono::steady_clock::now() < giveUp);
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
