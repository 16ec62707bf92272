// The computer's shot choice on small layouts of the authored table: a pot, a ball it cannot pot, a
// plain hit on a ball, a bank; each with its force, and the shown shot ending along the chosen line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/pool/rules/CBot.h"
#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

// Always the lowest value of a range: the ghost point is exact, the force factors take their lowest k.
struct LowestDraw : common::RandomSource {
  using RandomSource::Range;
  int Range(int minInclusive, int) override { return minInclusive; }
  double Value() override { return 0; }
};

struct LogLines : IPoolEvents {
  std::vector<std::string> lines;
  void OnDebugLog(const std::string& line) override { lines.push_back(line); }
  bool Has(const std::string& prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
};

struct Layout {
  const char* name;
  int target;
  std::vector<std::pair<int, CVector3>> balls;  // the balls in play besides the cue ball
  CVector3 cueBall;
  bool mouthsBehindTheCueBall;  // every pocket mouth moved to (-9, -1.47): no ghost point lies short of the ball
  bool mouthsAboveRight;        // every pocket mouth moved to (3, 1.53)
  const char* log;
  bool hideBall, hitCushion;
  CVector3 direction;  // expected, before normalising
  double force;
};

// The pocket mouth of the top-right corner, and a ball on the straight line from (4, 0) to it.
const CVector3 kCornerMouth(14.1, 4.99, 0);
const CVector3 kStraight = CVector3(4, 0, 0) + CVector3::Normalize(kCornerMouth - CVector3(4, 0, 0)) * 6;
const double kL = 11.3;  // reference length: cushion point 7 to point 2

class BotTest : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override {
    TableData::Apply(pool);
    TableData::ApplyBot(bot);
    bot.botLevel = 4;
    bot.Pool = &pool;
    bot.Random = &draws;
    bot.Events = &log;
    pool.Random = &draws;
    for (CBall& b : pool.BallList) {
      b.State = CBall::BallState::Pocket;
      b.SetAllPosition({50.0 + b.Id * 2, 50, 6});
      if (b.Id != kCueBall) pool.BallsInPocket.push_back(b.Id);
    }
  }
  void Put(int id, const CVector3& pos) {
    CBall& b = pool.BallList[id];
    b.State = CBall::BallState::Alive;
    b.Reset();
    b.SetAllPosition(pos);
    std::erase(pool.BallsInPocket, id);
  }
  CPool pool;
  CBot bot;
  LowestDraw draws;
  LogLines log;
};

TEST_P(BotTest, ChoosesTheShotAndItsForce) {
  const Layout& c = GetParam();
  Put(kCueBall, c.cueBall);
  for (const auto& [id, pos] : c.balls) Put(id, pos);
  for (auto& mouth : pool.HoleSegmentList) {
    if (c.mouthsBehindTheCueBall) mouth = {CVector3(-9, -1.47, 0), CVector3(-9, -1.47, 0)};
    if (c.mouthsAboveRight) mouth = {CVector3(3, 1.53, 0), CVector3(3, 1.53, 0)};
  }
  pool.SetTableState(CPool::EPoolState::CueRotate);
  CPoolClient client;
  client.TargetId = c.target;

  bot.CalculateShoot(client);
  bot.Update(0.1, 0.02);  // the shot is asked for 0.1 s after the search
  EXPECT_TRUE(log.Has(c.log)) << (log.lines.empty() ? "" : log.lines.front());
  EXPECT_EQ(bot.hideBall, c.hideBall);
  EXPECT_EQ(bot.hitCushion, c.hitCushion);
  const CVector3 expected = CVector3::Normalize(c.direction);
  EXPECT_NEAR(bot.Direction.x, expected.x, 1e-6);
  EXPECT_NEAR(bot.Direction.y, expected.y, 1e-6);
  EXPECT_NEAR(bot.Force, c.force, 1e-4);

  // Three wiggles, the pull-back, the strike: one a second, ending on the chosen line.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pool.BallList[kCueBall].Velocity, CVector3(0, 0, 0));
    pool.Cue.Update(1.0);
    bot.Update(1.0, 0.02);
  }
  EXPECT_EQ(pool.PoolState, CPool::EPoolState::Moving);
  EXPECT_NEAR(pool.BallList[kCueBall].Velocity.x, expected.x * c.force, 1e-4);
  EXPECT_NEAR(pool.BallList[kCueBall].Velocity.y, expected.y * c.force, 1e-4);
  EXPECT_NEAR(CCue::GetAngle(pool.Cue.GetCurrentDirection()), CCue::GetAngle(expected), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BotTest,
    ::testing::Values(
        // Cut angle 0 into the top-right corner; f = (to the ball + to the mouth) / L.
        Layout{"PotsAlongTheStraightLine", kTargetOpen, {{3, kStraight}}, {4, 0, 0}, false, false,
               "==> Shoot with aiming on Ball: 3", false, false, kCornerMouth - CVector3(4, 0, 0),
               (6 + (kStraight - kCornerMouth).magnitude()) / kL * 40},
        // No ghost point lies short of the ball: straight at it, f = 0.7 x the distance / L.
        Layout{"HitsABallItCannotPot", kTargetOpen, {{3, {0, -1.47, 0}}}, {-6, -1.47, 0}, true, false,
               "==> Shoot with aiming on Ball Can't Hole: 3", true, false, {1, 0, 0}, 6 / kL * 0.7 * 40},
        // The eight (not legal on an open table) covers every ghost line but not the ball itself: a plain
        // hit, its force from this ball's own distance.
        Layout{"HitsTheOnlyReachableBall", kTargetOpen, {{3, {0, -1.47, 0}}, {8, {-3, -2.77, 0}}}, {-6, -1.47, 0},
               false, true, "HitRandom Ball!", false, false, {1, 0, 0}, 6 / kL * 40},
        // On the eight, hidden behind ball 3: a bank off the top cushion, at full force.
        Layout{"BanksOffTheTopCushion", kTargetEight, {{3, {-3, -1.47, 0}}, {8, {0, -1.47, 0}}}, {-6, -1.47, 0},
               false, false, "HitCushion!", false, true, {3, 5.19 + 1.47, 0}, 40}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
