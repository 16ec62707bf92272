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
  common::SeededRandom rnd{3};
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

namespace {

struct TutorialEvents : IPoolEvents {
  int passed = 0;
  std::vector<int> hints;
  void OnTutorialPassed() override { ++passed; }
  void OnTutorialHint(int step, const std::string&) override { hints.push_back(step); }
};

class TutorialTest : public ControlsTest {
 protected:
  void Begin() {
    CGlobal::GameLogic.reset();
    ASSERT_TRUE(PoolGameController::ShouldStartTutorial(0));
    controller.Events = &events;
    StartMode(CGlobal::PoolMode);
  }
  // Aims at ball 1 for a ghost-ball pot into the top-right corner and shoots at this ratio.
  void ShootAtBallOne(double ratio) {
    const CVector3 pocket = pool.HoleList[2].Position;
    const CVector3 B = pool.BallList[1].Position;
    const CVector3 ghost = B + CVector3::Normalize(B - pocket);
    pool.Cue.SetRotate(CCue::GetAngle(CVector3::Normalize(ghost - pool.BallList[0].Position)), false);
    controller.FixedUpdate();  // the guide now rests on ball 1
    controller.CuePointerDown({0, 10, 0});
    controller.CuePointerUp({0, 10, 0});
    EXPECT_EQ(controller.TutorialStep, 2);
    controller.PowerPointerDown(1000);
    ASSERT_TRUE(controller.PowerPointerUp(1000 - pool.Force.MaxDistance * ratio, 0.02));
    for (int i = 0; i < 3000 && pool.PoolState == CPool::EPoolState::Moving; ++i) controller.FixedUpdate();
  }
  TutorialEvents events;
};

TEST_F(TutorialTest, PottingBallOnePassesTheTutorial) {
  Begin();
  EXPECT_EQ(pool.PoolMode, EPoolMode::Tutorial);
  EXPECT_EQ(pool.BallList[0].Position, CVector3(-10.1, -3.9, 0));
  EXPECT_EQ(pool.BallList[1].Position, CVector3(13, 4.26, 0));
  EXPECT_FALSE(pool.Force.Visible);  // no power bar until the cue has been aimed at a ball
  controller.PowerPointerDown(1000);  // so a pull where it will appear neither shows it nor shoots
  EXPECT_FALSE(controller.PowerPointerUp(1000 - pool.Force.MaxDistance, 0.02));
  EXPECT_FALSE(pool.Force.Visible);
  EXPECT_EQ(pool.PoolState, CPool::EPoolState::CueRotate);
  ShootAtBallOne(1.0);
  EXPECT_TRUE(pool.CheckBallFall(1));
  EXPECT_EQ(events.passed, 1);
  EXPECT_EQ(events.hints, (std::vector<int>{1, 2}));
}

TEST_F(TutorialTest, AMissRestartsWithTheTutorialBar) {
  Begin();
  ShootAtBallOne(0.2);  // far too soft to reach
  EXPECT_EQ(events.passed, 0);
  EXPECT_EQ(pool.PoolState, CPool::EPoolState::CueRotate);
  EXPECT_EQ(pool.BallList[0].Position, CVector3(-10.1, -3.9, 0));
  EXPECT_TRUE(pool.Force.Visible);
  EXPECT_TRUE(pool.Force.TutorialForm);
  EXPECT_EQ(controller.TutorialStep, 2);  // the step is kept
}

TEST_F(ControlsTest, PanelsShowTheFirstPlayerFirstAndDimTheOther) {
  StartMode(EPoolMode::Single1);
  PlayerPanel me = PoolGameController::GetPanel(0), ai = PoolGameController::GetPanel(1);
  EXPECT_EQ(me.Name, "PLAYER 1");
  EXPECT_EQ(ai.Name, "AI");
  EXPECT_TRUE(ai.IsBot);
  EXPECT_EQ(me.Alpha, 1.0f);
  EXPECT_EQ(ai.Alpha, 0.2f);
  // Back to the menu and two players: the second seat is renamed and scores are cleared.
  CGlobal::GameLogic->Me->Score = 3;
  PoolGameController::SelectMode(false);
  controller.Start();
  EXPECT_EQ(PoolGameController::GetPanel(1).Name, "PLAYER 2");
  EXPECT_FALSE(PoolGameController::GetPanel(1).IsBot);
  EXPECT_EQ(PoolGameController::GetPanel(0).Score, 0);
  EXPECT_FALSE(PoolGameController::GetPanel(2).Valid);
}

}  // namespace
