// Two match players in one scene, each polling the same temporary folder, exchange a move through the
// manager file: White submits its first move, the manager passes it on, Black plays it and answers.
#include <chrono>
#include <filesystem>
#include <thread>

#include "games/chess/devtools/VersusCommunication.h"
#include "games/chess/devtools/VersusPlayer.h"
#include "games/chess/engine/MoveGenerator.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

TEST_F(DevtoolsTest, PlayersExchangeAMoveThroughFiles) {
  std::string folder = SceneHarness::MakeTempDir("chess-versus") + "/Communication";
  auto makePlayer = [&](const std::string& name, int id) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<VersusCommunication>()->folder = folder;
    auto* player = go->AddComponent<VersusPlayer>();
    player->playerName = name;
    player->id = id;
    player->aiSettings.depth = 1;
    player->aiSettings.useIterativeDeepening = false;
    return player;
  };
  VersusPlayer* white = makePlayer("Alpha", 11);
  VersusPlayer* black = makePlayer("Beta", 22);
  harness_->Frames(2);
  ASSERT_NE(white->Player(), nullptr);
  chess::VersusFolder manager(folder);
  EXPECT_EQ(manager.GetPlayerFiles().size(), 2u) << "each announces itself on its first frame";

  // Frames with real time passing: a player thinks for at least a second.
  auto runUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 800 && !done(); i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      harness_->Frames(1);
    }
    return done();
  };
  auto fileOf = [&](const VersusPlayer* p) {
    return manager.GetPlayerInfo(std::filesystem::path(folder) / chess::VersusFolder::PlayerFileName(p->Player()->Info()));
  };

  manager.WriteManagerFile({11, 22, true, 1, 0, 0});
  ASSERT_TRUE(runUntil([&] { return fileOf(white) && fileOf(white)->lastMove != 0; }));
  PlayerInfo whiteMove = *fileOf(white);
  EXPECT_EQ(whiteMove.lastMovePly, 0);
  EXPECT_FALSE(black->Player()->Thinking()) << "not Black's ply";

  manager.WriteManagerFile({11, 22, true, 1, 1, whiteMove.lastMove});
  ASSERT_TRUE(runUntil([&] { return fileOf(black) && fileOf(black)->lastMove != 0; }));
  EXPECT_EQ(fileOf(black)->lastMovePly, 1);
  // Black's board holds White's move and its own answer, which was legal after it.
  Board replay;
  replay.LoadStartPosition();
  replay.MakeMove(Move(whiteMove.lastMove));
  MoveGenerator generator;
  bool legal = false;
  for (const Move& m : generator.GenerateMoves(replay)) legal = legal || m.Value() == fileOf(black)->lastMove;
  EXPECT_TRUE(legal);
  EXPECT_EQ(black->Player()->GetBoard().plyCount, 2);
  std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}

}  // namespace
}  // namespace twelve::chess::devtools::test
