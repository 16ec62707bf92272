// The fixed-step simulation on small tables: contacts, cushions, corners, pockets, the rail, the shot's end.
#include <gtest/gtest.h>

#include <cmath>

#include "PoolTestTables.h"
#include "games/pool/rules/CPool.h"

using namespace twelve;
using namespace twelve::pool;
using namespace twelve::pool::testing;

namespace {

struct SoundLog : IPoolEvents {
  int ball = 0, cushion = 0, pocket = 0;
  void OnSound(EPoolSound s, double) override {
    if (s == EPoolSound::Ball) ++ball;
    if (s == EPoolSound::Cushion) ++cushion;
    if (s == EPoolSound::Pocket) ++pocket;
  }
};

class TableSimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeBox(pool, 10, 5);
    sounds = SoundLog{};
    pool.Events = &sounds;
    pool.PoolState = CPool::EPoolState::Moving;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) pool.FixedUpdate();
  }
  CPool pool;
  SoundLog sounds;
};

TEST_F(TableSimulationTest, StraightHitHandsSpeedOverByTheBounceFactors) {
  struct Case { double bouncing, inertial, cueAfter, objectAfter; };
  const Case cases[] = {{1.0, 0.0, 0.0, 10.0}, {0.95, 0.0, 0.5, 9.5}, {0.8, 0.1, 3.0, 8.0}};
  for (const auto& c : cases) {
    SetUp();
    Place(pool, 0, {-3, 0, 0}, {10, 0, 0});
    Place(pool, 1, {0, 0, 0});
    pool.BallList[0].Bouncing = c.bouncing;
    pool.BallList[0].Inertial = c.inertial;
    pool.BallList[1].Bouncing = 0.1;  // the striking ball's factors serve for both
    pool.FirstTouchId = -1;
    Steps(15);
    EXPECT_NEAR(pool.BallList[0].Velocity.x, c.cueAfter, 1e-9);
    EXPECT_NEAR(pool.BallList[1].Velocity.x, c.objectAfter, 1e-9);
    EXPECT_EQ(pool.BallList[1].Velocity.y, 0.0);
    EXPECT_TRUE(pool.IsTouchBall);
    EXPECT_EQ(pool.FirstTouchId, 1);
    EXPECT_EQ(sounds.ball, 1);  // the pair is not tested again while they touched last
  }
}

TEST_F(TableSimulationTest, CushionReflectsLosingFivePercentAndStopsShortOfTheLine) {
  Place(pool, 0, {8, 0, 0}, {10, 5, 0});  // the offset line is x = 9.5
  for (int i = 0; i < 20 && !pool.IsTouchCushion; ++i) pool.FixedUpdate();
  ASSERT_TRUE(pool.IsTouchCushion);
  const CBall& b = pool.BallList[0];
  EXPECT_NEAR(b.Velocity.x, -9.5, 1e-9);
  EXPECT_NEAR(b.Velocity.y, 4.75, 1e-9);
  EXPECT_LT(b.Position.x, 9.5);
  EXPECT_GT(b.Position.x, 9.5 - 1e-4);
  EXPECT_TRUE(pool.TouchCushionBalls.empty());  // the cue ball is not listed
  EXPECT_GE(sounds.cushion, 1);
}

TEST_F(TableSimulationTest, ABallPastTheLineIsPutBackOnIt) {
  Place(pool, 3, {9.7, 0.3, 0}, {4, 0, 0});  // already beyond x = 9.5, moving towards the cushion
  pool.FixedUpdate();
  const CBall& b = pool.BallList[3];
  EXPECT_NEAR(b.Position.x, 9.5, 1e-4);
  EXPECT_NEAR(b.Velocity.x, -3.8, 1e-9);
  EXPECT_EQ(pool.TouchCushionBalls.count(3), 1u);
}

TEST_F(TableSimulationTest, CornerReflectsAboutTheVertexNormal) {
  // A vertex pointing up into the play area, edges down to either side.
  CBall b;
  b.State = CBall::BallState::Alive;
  b.Id = 2;
  b.SetAllPosition({0, 1, 0});
  b.Velocity = {0, -30, 0};
  b.NewPosition = b.Position + b.Velocity * 0.02;
  CVector3 prev(1, -1, 0), a(0, 0, 0), next(-1, -1, 0);  // clockwise with the play area above
  CVector3 pos, vel;
  ASSERT_TRUE(pool.CheckBallTouchCorner(b, a, CPool::EdgeNormal(prev, a), CPool::EdgeNormal(a, next), pos, vel));
  EXPECT_NEAR(vel.x, 0, 1e-12);
  EXPECT_NEAR(vel.y, 28.5, 1e-9);
  EXPECT_NEAR(pos.y, 0.5 + 1e-5, 1e-9);
  EXPECT_TRUE(pool.IsTouchCushion);
  // Outside the wedge of the two normals there is no contact.
  b.SetAllPosition({3, 0.2, 0});
  b.Velocity = {-200, 0, 0};
  b.NewPosition = b.Position + b.Velocity * 0.02;
  EXPECT_FALSE(pool.CheckBallTouchCorner(b, a, CPool::EdgeNormal(prev, a), CPool::EdgeNormal(a, next), pos, vel));
  // A ball out of play that meets a corner is stopped at (0, 0, 0).
  b.SetAllPosition({0, 1, 0});
  b.Velocity = {0, -30, 0};
  b.NewPosition = b.Position + b.Velocity * 0.02;
  b.State = CBall::BallState::Hole;
  ASSERT_TRUE(pool.CheckBallTouchCorner(b, a, CPool::EdgeNormal(prev, a), CPool::EdgeNormal(a, next), pos, vel));
  EXPECT_EQ(pos, CVector3(0, 0, 0));
  EXPECT_EQ(vel, CVector3(0, 0, 0));
}

TEST_F(TableSimulationTest, CornerOfTheAuthoredTableReflectsThroughThePass) {
  CPool table;
  TableData::Apply(table);
  for (CBall& b : table.BallList) {
    b.State = CBall::BallState::Pocket;
    b.SetAllPosition({50.0 + b.Id * 2, 50, 6});
  }
  // Up past the top side pocket's left jaw tip (-1, 5.69), 0.2 to its right: the tip's circle throws it.
  Place(table, 5, {-0.8, 3, 0}, {0, 20, 0});
  table.BallList[5].Friction = 0;
  table.PoolState = CPool::EPoolState::Moving;
  for (int i = 0; i < 20 && table.BallList[5].Velocity.y > 0; ++i) table.FixedUpdate();
  const CBall& b = table.BallList[5];
  EXPECT_LT(b.Velocity.y, 0);
  EXPECT_GT(b.Velocity.x, 0);  // thrown off to the right of the tip
  EXPECT_NEAR(b.Velocity.magnitude(), 19.0, 1e-6);
  EXPECT_TRUE(table.IsTouchCushion);
}

TEST_F(TableSimulationTest, ASlowBallGrazingAJawTipTouchesItInThePass) {
  // A slow sweep passing just over 0.5 from the tip of the top side pocket's left jaw: the line-circle
  // routine takes it as a tangent and gives its foot point, which the corner test accepts.
  struct Case { double speed, offset; };
  const Case cases[] = {{0.02, 0.51}, {0.05, 0.505}, {0.05, 0.52}};
  for (const auto& c : cases) {
    CPool table;
    TableData::Apply(table);
    const CVector3 a = table.PointList[4];
    const CVector3 n1 = CPool::EdgeNormal(table.PointList[3], a), n2 = CPool::EdgeNormal(a, table.PointList[5]);
    const CVector3 out = CVector3::Normalize(n1 + n2);
    const CVector3 v = CVector3(-out.y, out.x, 0) * c.speed;  // across the tip's normal
    Place(table, 5, a + out * c.offset - v * 0.01, v);
    table.CollisionDetection();
    EXPECT_TRUE(table.IsTouchCushion) << c.speed << " " << c.offset;
    EXPECT_NEAR(table.BallList[5].Velocity.x, v.x * 0.95, 1e-12);
    EXPECT_NEAR(table.BallList[5].Velocity.y, v.y * 0.95, 1e-12);
  }
}

TEST_F(TableSimulationTest, ABallInsideAPocketRadiusFallsAndRollsToTheRail) {
  pool.HoleList[2] = CHole{1.0, 0, 2, {9.2, 4.2, 0}};
  Place(pool, 6, {8.5, 3.6, 0});  // at rest, 0.92 from the pocket
  pool.PoolState = CPool::EPoolState::CueRotate;  // the pass runs while a player aims too
  pool.FixedUpdate();
  const CBall& b = pool.BallList[6];
  EXPECT_EQ(b.State, CBall::BallState::Hole);
  EXPECT_EQ(b.HoleIndex, 2);
  EXPECT_EQ(pool.BallsFall, std::vector<int>{6});
  EXPECT_EQ(pool.BallsInPocket, std::vector<int>{6});
  EXPECT_NEAR(b.Velocity.magnitude(), 1.0, 1e-12);  // one unit of speed towards the pocket
  for (int i = 0; i < 600; ++i) pool.FixedUpdate();
  EXPECT_EQ(b.State, CBall::BallState::Pocket);
  EXPECT_EQ(b.Position, CVector3(1.06, -13.629, 6));  // first slot of the rail
  EXPECT_EQ(sounds.pocket, 1);
  // A ball just outside the radius stays.
  Place(pool, 7, {9.2, 3.2, 0});  // exactly 1.0 away: the test is strict
  pool.FixedUpdate();
  EXPECT_TRUE(pool.BallList[7].IsAlive());
}

TEST_F(TableSimulationTest, TheShotEndsOnlyWhenTheRailBallsRestToo) {
  pool.HoleList[0] = CHole{1.0, 0, 0, {-9.2, 4.2, 0}};
  int finishes = 0;
  bool railRestingAtEnd = false;
  pool.OnFinishShoot = [&] {
    ++finishes;
    railRestingAtEnd = !pool.HasBallMoving() && pool.BallList[4].IsInPocket();
  };
  Place(pool, 0, {0, 0, 0});
  const CVector3 aim = CVector3::Normalize(CVector3(-9.2, 4.2, 0));
  Place(pool, 4, aim * 6.5);  // on the line to the pocket
  for (CBall& b : pool.BallList) b.Friction = 0.8, b.ThresholdVelocity = 0.3;
  pool.IsFirstShoot = false;
  pool.Shoot(aim * 25, 0.02);
  pool.PoolState = CPool::EPoolState::Moving;
  int steps = 0;
  for (; steps < 2000 && finishes == 0; ++steps) pool.FixedUpdate();
  ASSERT_EQ(finishes, 1);
  EXPECT_TRUE(railRestingAtEnd);
  EXPECT_TRUE(pool.CheckBallFall(4));
  EXPECT_EQ(pool.PoolState, CPool::EPoolState::None);
  pool.FixedUpdate();
  EXPECT_EQ(finishes, 1);  // at rest and no longer moving: no second end
}

TEST_F(TableSimulationTest, ABallBelowItsStopSpeedStopsAndForgetsItsLastTouch) {
  Place(pool, 9, {0, 0, 0}, {0.2, 0, 0});
  pool.BallList[9].ThresholdVelocity = 0.25;
  pool.BallList[9].LastTouchBall = 3;
  pool.FixedUpdate();
  EXPECT_EQ(pool.BallList[9].Velocity, CVector3(0, 0, 0));
  EXPECT_EQ(pool.BallList[9].LastTouchBall, -1);
}

TEST_F(TableSimulationTest, SpinKicksTheCueBallOnceAtItsFirstContact) {
  Place(pool, 0, {-3, 0, 0}, {10, 0, 0});
  Place(pool, 1, {0, 0, 0});
  pool.BallList[0].Bouncing = 1;
  pool.Cue.MinSpin = pool.Cue.MaxSpin = 0.5;
  pool.Spin.SetSpinTarget({-1, 0});  // 90 degrees: the kick turns the velocity a quarter to the left
  Steps(15);
  EXPECT_TRUE(pool.IsBall0Curve);
  EXPECT_NEAR(pool.BallList[0].Velocity.x, 0, 1e-9);
  EXPECT_NEAR(pool.BallList[0].Velocity.y, 5, 1e-9);
}

}  // namespace
