// The human controls' rules: ball in hand, whose turn may touch the cue, power bar and spin pad.
#include <gtest/gtest.h>

#include "games/pool/rules/CGlobal.h"
#include "games/pool/rules/PoolGameController.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void StartMode(EPoolMode mode) {
    CGlobal::GameLogic.reset();
    CGlobal::PoolMode = mode;
    TableData::Apply(pool);
    TableData::ApplyBot(bot);
    pool.Random = &rnd;
    bot.Random = &rnd;
    controller.Start();
  }
  void TearDown() override { CGlobal::GameLogic.reset(); }
  SeededPoolRandom rnd{3};
  CPool pool;
  CBot bot;
  PoolGameController controller{pool, bot};
};

TEST_F(ControlsTest, BallInHandIsClampedAndRefusedOverABallOrAPocket) {
  StartMode(EPoolMode::Single2);
  ASSERT_TRUE(controller.IsBallInHand());  // before the break
  // Before the break the cue ball stays behind x = -7.45.
  EXPECT_TRUE(controller.MoveBall0({3, 0, 0}));
  EXPECT_NEAR(pool.BallList[0].Position.x, -7.45, 1e-6);
  EXPECT_NEAR(pool.BallList[0].Position.y, 0, 1e-12);
  // After a foul anywhere in the area, but never onto another ball.
  pool.IsFirstShoot = false;
  pool.IsShootFoul = true;
  const CVector3 before = pool.BallList[0].Position;
  EXPECT_FALSE(controller.MoveBall0(pool.BallList[8].Position));
  EXPECT_EQ(pool.BallList[0].Position, before);
  // Dragged towards a corner pocket, it is held at the area's corner, outside the capture radius.
  EXPECT_TRUE(controller.MoveBall0({-20, 20, 0}));
  EXPECT_NEAR(pool.BallList[0].Position.x, -14.3, 1e-6);
  EXPECT_NEAR(pool.BallList[0].Position.y, 5.19, 1e-6);
  pool.FixedUpdate();
  EXPECT_TRUE(pool.BallList[0].IsAlive());
}

TEST_F(ControlsTest, AgainstTheComputerOnlyThePlayersTurnTakesInput) {
  StartMode(EPoolMode::Single1);
  CPoolGame& g = *CGlobal::GameLogic;
  EXPECT_TRUE(controller.CanHumanControl());
  g.Turn = g.GetNextClient(g.Me);  // the computer's turn
  EXPECT_FALSE(controller.CanHumanControl());
  controller.SpinPointerDown({0, 0});
  controller.SpinDrag({3.5, 0});
  EXPECT_EQ(pool.Spin.SpinTarget, CVector2(0, 0));
  controller.PowerPointerDown(500);
  EXPECT_FALSE(pool.Force.IsPointerDown);
  g.Turn = g.Me;
  controller.SpinPointerDown({0, 0});
  controller.SpinDrag({7, 0});  // would leave the pad: clamped to its edge
  EXPECT_NEAR(pool.Spin.SpinTarget.x, 1, 1e-12);
  // While a shot runs nothing takes input.
  pool.SetTableState(CPool::EPoolState::Moving);
  EXPECT_FALSE(controller.CanHumanControl());
}

TEST_F(ControlsTest, PowerBarShootsAboveItsMinimumPull) {
  StartMode(EPoolMode::Single2);
  ForceController& f = pool.Force;
  struct Case { double pull; bool shoots; double ratio; };
  const Case cases[] = {{f.MinDistance, false, 0}, {150, true, 0.5}, {f.MaxDistance * 2, true, 1}};
  for (const auto& c : cases) {
    pool.SetTableState(CPool::EPoolState::CueRotate);
    pool.BallList[0].Velocity = {0, 0, 0};
    controller.PowerPointerDown(1000);
    controller.PowerDrag(1000 - c.pull);
    bool shot = controller.PowerPointerUp(1000 - c.pull, 0.016);
    EXPECT_EQ(shot, c.shoots) << c.pull;
    if (shot) {
      EXPECT_EQ(pool.PoolState, CPool::EPoolState::Moving);
      EXPECT_NEAR(pool.BallList[0].Velocity.magnitude(), TableData::kMaxForce * c.ratio, 1e-9);
    } else {
      EXPECT_EQ(pool.PoolState, CPool::EPoolState::CueRotate);
    }
  }
}

}  // namespace
