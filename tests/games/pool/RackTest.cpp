// The 8-ball rack's draw order (jitter a, b per spot, fifteen swaps, the three forced swaps) and the respots.
#include <gtest/gtest.h>

#include <deque>

#include "PoolTestTables.h"
#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

// Hands out scripted values and records every range asked for.
struct ScriptedRandom : common::RandomSource {
  using RandomSource::Range;
  std::deque<int> values;
  std::vector<std::pair<int, int>> asked;
  int Range(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    if (values.empty()) return lo;
    int v = values.front();
    values.pop_front();
    return v;
  }
  double Value() override { return 0; }
};

TEST(RackTest, DrawsJitterThenSwapsThenForcesTheEightAndTheCorners) {
  CPool pool;
  TableData::Apply(pool);
  ScriptedRandom rnd;
  // Spot 0 jitters by (-0.01, +0.01); every other spot by nothing; the shuffle swaps j with j.
  rnd.values = {0, 10};
  for (int i = 1; i < 15; ++i) rnd.values.insert(rnd.values.end(), {5, 5});
  for (int j = 0; j < 15; ++j) rnd.values.push_back(j);
  pool.Random = &rnd;
  pool.PoolMode = EPoolMode::Single2;
  pool.Reset();

  ASSERT_EQ(rnd.asked.size(), 45u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(rnd.asked[i], std::make_pair(0, 11));
  for (int i = 30; i < 45; ++i) EXPECT_EQ(rnd.asked[i], std::make_pair(0, 15));

  // 1..15 unshuffled; 8 into spot 4; the first solid (1, spot 0) into spot 10; then the first stripe
  // (11, now at spot 0) into spot 14.
  const int expected[15] = {15, 2, 3, 4, 8, 6, 7, 5, 9, 10, 1, 12, 13, 14, 11};
  int spot = 0;
  for (int r = 0; r < 5; ++r) {
    for (int i = 0; i <= r; ++i, ++spot) {
      const CBall& b = pool.BallList[expected[spot]];
      double jx = spot == 0 ? -0.01 : 0, jy = spot == 0 ? 0.01 : 0;
      EXPECT_NEAR(b.Position.x, r * 0.8833459118601273 + 7.45 + jx, 1e-12) << "spot " << spot;
      EXPECT_NEAR(b.Position.y, i * 1.02 - 1.47 - r * 0.51 + jy, 1e-12) << "spot " << spot;
      EXPECT_TRUE(b.IsAlive());
    }
  }
  EXPECT_EQ(pool.BallList[0].Position, CVector3(-7.45, -1.47, 0));
  EXPECT_TRUE(pool.IsFirstShoot);
  EXPECT_EQ(pool.TargetId, -1);
  EXPECT_EQ(pool.PoolState, CPool::EPoolState::CueRotate);
}

TEST(RackTest, EveryShuffledRackKeepsTheFixedSpots) {
  CPool pool;
  TableData::Apply(pool);
  pool.PoolMode = EPoolMode::Single2;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    common::SeededRandom rnd(seed);
    pool.Random = &rnd;
    pool.Reset();
    auto at = [&](double x, double y) {
      for (const CBall& b : pool.BallList)
        if (std::abs(b.Position.x - x) < 0.011 && std::abs(b.Position.y - y) < 0.011) return b.Id;
      return -1;
    };
    EXPECT_EQ(at(2 * 0.8833459118601273 + 7.45, 1.02 - 1.47 - 1.02), 8);
    int back10 = at(4 * 0.8833459118601273 + 7.45, -1.47 - 2.04);
    int back14 = at(4 * 0.8833459118601273 + 7.45, 4 * 1.02 - 1.47 - 2.04);
    EXPECT_TRUE(back10 >= 1 && back10 <= 7) << back10;
    EXPECT_TRUE(back14 >= 9 && back14 <= 15) << back14;
  }
}

TEST(RackTest, RespotsSearchAlongTheCentreLine) {
  CPool pool;
  twelve::pool::testing::MakeBox(pool, 14.8, 8);
  using twelve::pool::testing::Place;
  Place(pool, 3, {0, -1.47, 0});
  Place(pool, 4, {7.45, -1.47, 0});
  pool.BallList[0].State = CBall::BallState::Pocket;
  pool.BallList[8].State = CBall::BallState::Pocket;
  pool.Pocket.BallList = {0, 8};
  pool.BallsFall = {0, 8};
  pool.RestoreBall0();
  pool.RestoreBall8();
  // The first free places, in accumulated steps of 0.1; touching at exactly 1.0 counts as overlap.
  EXPECT_NEAR(pool.BallList[0].Position.x, -1.1, 1e-9);
  EXPECT_NEAR(pool.BallList[8].Position.x, 8.55, 1e-9);
  EXPECT_TRUE(pool.BallList[0].IsAlive());
  EXPECT_TRUE(pool.Pocket.BallList.empty());
  // A ball not in this shot's fallen list is left alone.
  pool.BallList[8].State = CBall::BallState::Pocket;
  pool.BallsFall = {0};
  pool.RestoreBall8();
  EXPECT_FALSE(pool.BallList[8].IsAlive());
}

TEST(RackTest, BallInHandAreaNeverReachesAPocket) {
  CPool pool;
  TableData::Apply(pool);
  for (bool beforeBreak : {true, false}) {
    float x, y, w, h;
    CPool::BallInHandRect(beforeBreak, x, y, w, h);
    for (double px = x; px <= x + w + 1e-6; px += 0.05)
      for (double py = y; py <= y + h + 1e-6; py += 0.05)
        for (const CHole& hole : pool.HoleList)
          ASSERT_GE((CVector3(px, py, 0) - hole.Position).magnitude(), hole.Radius) << px << "," << py;
  }
  for (const CHole& hole : pool.HoleList) {
    EXPECT_GT(hole.Radius, 0.5);
    EXPECT_FALSE(pool.CanPlaceBall0(hole.Position));
  }
}

}  // namespace
