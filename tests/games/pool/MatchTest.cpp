// Whole games at the rules level: two computer players play a game out; the same seed replays exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "games/pool/rules/CGlobal.h"
#include "games/pool/rules/PoolGameController.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

struct MatchEvents : IPoolEvents {
  int gameOvers = 0, result = 0;
  std::string winner;
  void OnGameOver(int r, const std::string& name) override {
    ++gameOvers;
    result = r;
    winner = name;
  }
};

// A headless game: both seats are played by the computer, 50 fixed steps and frames a second.
struct HeadlessGame {
  explicit HeadlessGame(uint64_t seed) : rnd(seed) {
    CGlobal::GameLogic.reset();
    CGlobal::PoolMode = EPoolMode::Single2;
    TableData::Apply(pool);
    TableData::ApplyBot(bot);
    pool.Random = &rnd;
    bot.Random = &rnd;
    controller.Events = &events;
    controller.Start();
  }
  ~HeadlessGame() { CGlobal::GameLogic.reset(); }

  // Plays until the game ends or the shot budget runs out; returns the shots taken.
  int Play(int maxShots) {
    int shots = 0;
    const double dt = TableData::kFixedDeltaTime;
    while (!controller.GameIsOver() && shots < maxShots) {
      if (pool.PoolState == CPool::EPoolState::CueRotate && !bot.IsBusy()) {
        CPoolGame& g = *CGlobal::GameLogic;
        bot.CalculateShoot(*g.PoolClientOf(g.Turn));
        ++shots;
      }
      controller.FixedUpdate();
      controller.Update(dt, dt);
    }
    return shots;
  }

  uint64_t PositionsHash() const {
    uint64_t h = 1469598103934665603ULL;
    for (const CBall& b : pool.BallList)
      for (double v : {b.Position.x, b.Position.y, b.Position.z}) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ULL;
      }
    return h;
  }

  common::SeededRandom rnd;
  CPool pool;
  CBot bot;
  MatchEvents events;
  PoolGameController controller{pool, bot};
};

TEST(MatchTest, TwoComputerPlayersPlayAGameToAWinner) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    HeadlessGame game(seed);
    int shots = game.Play(400);
    ASSERT_TRUE(game.controller.GameIsOver()) << "seed " << seed << " after " << shots << " shots";
    CPoolGame& g = *CGlobal::GameLogic;
    ASSERT_NE(g.LastWinner, nullptr);
    EXPECT_EQ(g.LastWinner->Ranking, 1);
    EXPECT_EQ(g.LastWinner->Score, 1);
    EXPECT_EQ(game.events.gameOvers, 1);
    EXPECT_EQ(game.events.winner, g.LastWinner->RealName);
    EXPECT_EQ(game.events.result, g.Me->Ranking);
    EXPECT_TRUE(game.pool.CheckBallFall(kEightBall));

    // The next game reuses the match object: the winner breaks and the score carries over.
    CGameClient* winner = g.LastWinner;
    game.controller.StartGame();
    EXPECT_EQ(CGlobal::GameLogic.get(), &g);
    EXPECT_EQ(g.Turn, winner);
    EXPECT_TRUE(game.pool.IsFirstShoot);
  }
}

TEST(MatchTest, SameSeedSameFinalPositions) {
  // One game at a time: the match object is process-wide.
  auto run = [](uint64_t seed) {
    HeadlessGame game(seed);
    game.Play(6);
    return game.PositionsHash();
  };
  uint64_t first = run(42);
  EXPECT_EQ(first, run(42));
  EXPECT_NE(first, run(43));
}

TEST(MatchTest, FullPowerBreakScattersAndRestsWithinSeconds) {
  HeadlessGame game(5);
  CPool& pool = game.pool;
  pool.SetTableState(CPool::EPoolState::Moving);
  pool.Shoot(CVector3(1, 0, 0) * TableData::kMaxForce, 0.02);
  int steps = 0;
  while (pool.PoolState == CPool::EPoolState::Moving && steps < 5000) {
    game.controller.FixedUpdate();
    ++steps;
  }
  double seconds = steps * TableData::kFixedDeltaTime;
  EXPECT_GT(seconds, 1.0);
  EXPECT_LT(seconds, 10.0);
  // Scattered: the rack's bounding box has grown well beyond its 4.5 x 4 units.
  double minX = 1e9, maxX = -1e9;
  for (int id = 1; id < kBallCount; ++id)
    if (pool.BallList[id].IsAlive()) {
      minX = std::min(minX, pool.BallList[id].Position.x);
      maxX = std::max(maxX, pool.BallList[id].Position.x);
    }
  EXPECT_GT(maxX - minX, 8.0);
}

TEST(MatchTest, SoftShotRollsAboutATableLength) {
  HeadlessGame game(5);
  CPool& pool = game.pool;
  for (int id = 1; id < kBallCount; ++id) pool.BallList[id].SetAllPosition({50.0 + id * 2, 50, 0});
  pool.BallList[0].SetAllPosition({-12, -1.47, 0});
  pool.Cue.SetRotate(0, false);
  pool.SetTableState(CPool::EPoolState::Moving);
  pool.Cue.Direction = {1, 0, 0};
  pool.Shoot(pool.Cue.ShotForce(0.5), 0.02);
  double travelled = 0;
  CVector3 last = pool.BallList[0].Position;
  for (int i = 0; i < 2000 && pool.PoolState == CPool::EPoolState::Moving; ++i) {
    game.controller.FixedUpdate();
    travelled += (pool.BallList[0].Position - last).magnitude();
    last = pool.BallList[0].Position;
  }
  EXPECT_GT(travelled, 20.0);
  EXPECT_LT(travelled, 40.0);
}

}  // namespace
