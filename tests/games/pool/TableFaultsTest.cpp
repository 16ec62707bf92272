// Shots that once broke the table: a ball through a pocket's jaw, a first sweep longer than a step, a
// collision that made energy. Each row starts from the authored table with only the named balls in play
// and runs fixed steps until everything rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "PoolTestTables.h"
#include "games/common/rules/RandomSource.h"
#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;
using twelve::pool::testing::Place;

namespace {

// The authored table with every ball out of play.
void EmptyTable(CPool& pool) {
  TableData::Apply(pool);
  pool.Setup();
  for (CBall& b : pool.BallList) {
    b.State = CBall::BallState::Pocket;
    b.SetAllPosition({50.0 + b.Id * 2, 50, 6});
    b.Velocity = {0, 0, 0};
  }
  pool.PoolState = CPool::EPoolState::Moving;
  pool.IsBall0Curve = true;  // no spin kick: energy must only fall
}

double Energy(const CPool& pool) {
  double e = 0;
  for (const CBall& b : pool.BallList)
    if (b.IsAlive()) e += 0.5 * b.Velocity.sqrMagnitude();
  return e;
}

// Inside the cushion line (the markers, pocket jaws included) and at least half a ball from it.
bool OnTable(const CPool& pool, const CBall& b) {
  const CVector3& p = b.Position;
  bool inside = false;
  double nearest = 1e9;
  for (int i = 0; i + 1 < CPool::kMarkerCount; ++i) {
    const CVector3& a = pool.PointList[i];
    const CVector3& c = pool.PointList[i + 1];
    if ((a.y > p.y) != (c.y > p.y) && p.x < a.x + (p.y - a.y) * (c.x - a.x) / (c.y - a.y)) inside = !inside;
    CVector3 ac = c - a;
    double t = std::clamp(CVector3::Dot(p - a, ac) / std::max(ac.sqrMagnitude(), 1e-12), 0.0, 1.0);
    nearest = std::min(nearest, (a + ac * t - p).magnitude());
  }
  return inside && nearest >= CBall::Radius - 0.02;
}

// How far the deepest pair of live balls sits inside each other (0 when none touch).
double WorstOverlap(const CPool& pool) {
  double worst = 0;
  for (int i = 0; i < kBallCount; ++i)
    for (int j = i + 1; j < kBallCount; ++j) {
      const CBall &a = pool.BallList[i], &b = pool.BallList[j];
      if (a.IsAlive() && b.IsAlive())
        worst = std::max(worst, 2 * CBall::Radius - (a.Position - b.Position).magnitude());
    }
  return worst;
}

TEST(TableFaultsTest, EachOnceBrokenShotStaysOnTheTable) {
  struct Case {
    const char* name;
    std::function<void(CPool&)> start;
  };
  const Case cases[] = {
      {"ball 12 grazing the end of the top cushion by a pocket's jaw",
       [](CPool& p) {
         Place(p, 12, {13.399095356802029, 5.166687489524452, 0}, {0.2143, 2.5629, 0});
       }},
      {"a hard shot from the corner struck with a frame's time, not a step's",
       [](CPool& p) {
         Place(p, kCueBall, {-13.2435, -7.9697, 0});
         p.Shoot(CVector3::Normalize({-0.399, -0.917, 0}) * 33.3, 1.0 / 60);
       }},
      {"the cue ball meeting ball 11 and the top cushion in one pass",
       [](CPool& p) {
         Place(p, kCueBall, {-2.5356, 4.8933, 0}, {-37.87, 19.71, 0});
         Place(p, 11, {-4.1583, 4.7873, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPool pool;
    EmptyTable(pool);
    c.start(pool);
    double energy = Energy(pool);
    int steps = 0;
    for (; steps < 2000 && pool.HasBallMoving(); ++steps) {
      pool.FixedUpdate();
      double now = Energy(pool);
      EXPECT_LE(now, energy + 1e-9) << "step " << steps;
      energy = now;
    }
    EXPECT_LT(steps, 2000) << "the shot never came to rest";
    for (const CBall& b : pool.BallList) {
      EXPECT_TRUE(!b.IsAlive() || OnTable(pool, b))
          << "ball " << b.Id << " at " << b.Position.x << ", " << b.Position.y;
    }
  }
}

// Full-power breaks that ended with two balls resting inside each other: a ball hit late in a pass was
// never tested against the earlier ones it then ran into.
TEST(TableFaultsTest, BreaksEndWithNoTwoBallsInsideEachOther) {
  for (uint64_t seed : {3u, 33u, 36u, 43u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    common::SeededRandom rnd(seed);
    CPool pool;
    TableData::Apply(pool);
    pool.Random = &rnd;
    pool.PoolMode = EPoolMode::Single2;
    pool.Reset();
    pool.SetTableState(CPool::EPoolState::Moving);
    pool.Shoot(CVector3(1, rnd.Range(-0.05, 0.05), 0) * TableData::kMaxForce, TableData::kFixedDeltaTime);
    for (int steps = 0; steps < 10000 && pool.PoolState == CPool::EPoolState::Moving; ++steps) pool.FixedUpdate();
    EXPECT_LE(WorstOverlap(pool), 0.01);
  }
}

struct DebugLines : IPoolEvents {
  std::vector<std::string> lines;
  void OnDebugLog(const std::string& line) override { lines.push_back(line); }
};

// Whatever lets a ball through, a ball off the table counts as pocketed, so the rack can end: an object
// ball goes to the shot's pocketed list, the cue ball only to the fallen one (a scratch).
TEST(TableFaultsTest, ABallOffTheTableCountsAsPocketedWithALogLine) {
  CPool pool;
  EmptyTable(pool);
  DebugLines log;
  pool.Events = &log;
  Place(pool, 5, {0, 0, 0}, {1, 0, 0});
  Place(pool, kCueBall, {3, 1, 0}, {1, 0, 0});
  pool.BallList[5].SetAllPosition({2, 30, 0});
  pool.BallList[kCueBall].SetAllPosition({-40, 1, 0});
  pool.FixedUpdate();
  EXPECT_FALSE(pool.BallList[5].IsAlive());
  EXPECT_FALSE(pool.BallList[kCueBall].IsAlive());
  EXPECT_EQ(pool.BallsInPocket, std::vector<int>{5});
  EXPECT_EQ(pool.BallsFall, (std::vector<int>{kCueBall, 5}));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1].rfind("ball 5 left the table", 0), 0u) << log.lines[1];
  for (int i = 0; i < 600; ++i) pool.FixedUpdate();
  EXPECT_EQ(pool.BallList[5].State, CBall::BallState::Pocket) << "it takes the usual way to the rail";
}

// Random shots from racks up to full power and full spin: no ball leaves the table, no collision makes
// energy beyond the cue ball's one spin kick, and every shot comes to rest.
TEST(TableFaultsTest, ASoakOfRandomShotsKeepsTheTableSound) {
  common::SeededRandom rnd(2024);
  DebugLines log;
  int shots = 0, racks = 0;
  while (shots < 1500) {
    CPool pool;
    TableData::Apply(pool);
    pool.Random = &rnd;
    pool.Events = &log;
    pool.PoolMode = EPoolMode::Single2;
    pool.Reset();
    ++racks;
    for (int inRack = 0; inRack < 12 && shots < 1500; ++inRack, ++shots) {
      SCOPED_TRACE("rack " + std::to_string(racks) + ", shot " + std::to_string(inRack));
      if (!pool.BallList[kCueBall].IsAlive()) pool.RestoreBall0();
      double angle = rnd.Range(0.0, 2 * 3.141592653589793);
      double power = rnd.Range(0.05, 1.0) * TableData::kMaxForce;
      pool.Spin.SetSpinTarget({rnd.Range(-0.7, 0.7), rnd.Range(-0.7, 0.7)});
      pool.IsBall0Curve = false;
      pool.SetTableState(CPool::EPoolState::Moving);
      pool.Shoot(CVector3{std::cos(angle), std::sin(angle), 0} * power, 1.0 / 60);
      double energy = Energy(pool);
      int steps = 0;
      for (; steps < 3000 && pool.PoolState == CPool::EPoolState::Moving; ++steps) {
        bool kickDue = !pool.IsBall0Curve;
        pool.FixedUpdate();
        double now = Energy(pool);
        if (!(kickDue && pool.IsBall0Curve)) {
          ASSERT_LE(now, energy + 1e-9) << "step " << steps;
        }
        energy = now;
      }
      ASSERT_LT(steps, 3000) << "the shot never came to rest";
      for (const CBall& b : pool.BallList) {
        ASSERT_TRUE(!b.IsAlive() || OnTable(pool, b))
            << "ball " << b.Id << " at " << b.Position.x << ", " << b.Position.y;
      }
      ASSERT_LE(WorstOverlap(pool), 0.01);
      if (!pool.BallList[kEightBall].IsAlive()) break;
    }
  }
  for (const std::string& line : log.lines)
    EXPECT_EQ(line.find("left the table"), std::string::npos) << "the net caught a ball: " << line;
}

}  // namespace
