// The 8-ball judgement of a finished shot, as a table of shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pool/rules/CGlobal.h"
#include "games/pool/rules/PoolGameController.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;
using Foul = PoolGameController::EShootFoul;

namespace {

// One row of the table: the state before the shot, what the shot did, and the judgement expected.
// Rows are filled by position, so a field added or moved here shifts the meaning of every row
// below.
struct Shot {
  const char* name;
  bool isBreak;
  int shooterTarget, otherTarget;
  std::vector<int> alreadyDown;  // object balls pocketed in earlier shots
  std::vector<int> fallen;       // this shot, in order
  // Id of the first ball the cue ball met; -1 when it met none, and those rows also have touchBall
  // false.
  int firstTouch;
  bool touchBall, touchCushion;
  // Expected:
  Foul foul;
  bool keepsTurn, ballInHand, gameOver, shooterWins;
  int shooterTargetAfter, otherTargetAfter;
};

// Judges a shot without simulating it: the test writes the shot's results straight into the pool
// and then calls the controller's two judging steps.
class EightBallRulesTest : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    // The match object is process-wide, so it is dropped before Start; otherwise scores and
    // rankings of the previous row would carry into this one.
    CGlobal::GameLogic.reset();
    CGlobal::PoolMode = EPoolMode::Single2;
    TableData::Apply(pool);
    TableData::ApplyBot(bot);
    pool.Random = &rnd;
    controller.Start();
  }
  void TearDown() override { CGlobal::GameLogic.reset(); }

  // Balls a player still has to pot before this shot. The loop needs the target constant to equal
  // the lowest id of its group: solids with 1, 2, 3, 4, 6 and 7 down leave {5}. An open table
  // gives an empty list.
  static std::vector<CBallInfo> Group(int target, const std::vector<int>& down) {
    std::vector<CBallInfo> out;
    if (target == kTargetEight) return {CBallInfo(8)};
    if (target != kTargetSolids && target != kTargetStripes) return out;
    for (int id = target; id < target + 7; ++id)
      if (std::find(down.begin(), down.end(), id) == down.end()) out.emplace_back(id);
    return out;
  }

  common::SeededRandom rnd{7};
  CPool pool;
  CBot bot;
  PoolGameController controller{pool, bot};
};

TEST_P(EightBallRulesTest, Judges) {
  const Shot& s = GetParam();
  CPoolGame& g = *CGlobal::GameLogic;
  CGameClient* shooter = g.Me;
  CGameClient* other = g.GetNextClient(shooter);
  ASSERT_EQ(g.Turn, shooter);
  CPoolClient& ps = *g.PoolClientOf(shooter);
  CPoolClient& po = *g.PoolClientOf(other);
  ps.TargetId = s.shooterTarget;
  po.TargetId = s.otherTarget;
  // Built from earlier shots only, so a ball falling in this shot is still listed and the
  // judgement itself has to clear it.
  ps.BallList = Group(s.shooterTarget, s.alreadyDown);
  po.BallList = Group(s.otherTarget, s.alreadyDown);
  // The target is held in three places, the client, the pool and the controller, and they must
  // agree before judging.
  controller.TargetBalls = pool.TargetId = s.shooterTarget;

  pool.IsFirstShoot = s.isBreak;
  pool.BallsInPocket = s.alreadyDown;
  for (int id : s.alreadyDown) pool.BallList[id].State = CBall::BallState::Pocket;
  pool.BallsFall = s.fallen;
  bool objectFell = false;
  for (int id : s.fallen) {
    pool.BallList[id].State = CBall::BallState::Pocket;
    // The cue ball goes into BallsFall but not into BallsInPocket, which holds object balls only.
    if (id != 0) {
      pool.BallsInPocket.push_back(id);
      objectFell = true;
    }
  }
  // True only for a non-break shot that drops an object ball while the shooter's table is open.
  // The eight counts too, so potting {8} alone sets it.
  pool.IsFirstFall = objectFell && s.shooterTarget == kTargetOpen && !s.isBreak;
  pool.FirstTouchId = s.firstTouch;
  pool.IsTouchBall = s.touchBall;
  pool.IsTouchCushion = s.touchCushion;

  // Asked before OnFinishShoot, which respots balls and may change the targets this verdict
  // depends on.
  EXPECT_EQ(controller.CheckShootFoul(), s.foul);
  // Start from None so that the CueRotate expected below can only come from OnFinishShoot opening
  // the next shot.
  pool.PoolState = CPool::EPoolState::None;
  controller.OnFinishShoot();

  EXPECT_EQ(controller.GameIsOver(), s.gameOver);
  if (s.gameOver) {
    EXPECT_EQ(shooter->Ranking, s.shooterWins ? 1 : 2);
    EXPECT_EQ(other->Ranking, s.shooterWins ? 2 : 1);
    EXPECT_EQ(g.LastWinner, s.shooterWins ? shooter : other);
    EXPECT_EQ(g.LastWinner->Score, 1);
    EXPECT_EQ(pool.PoolState, CPool::EPoolState::None);
  } else {
    // Losing the turn and ball in hand are separate: solids potting {2, 12} pass the turn with no
    // foul and no ball in hand.
    EXPECT_EQ(g.Turn, s.keepsTurn ? shooter : other);
    EXPECT_EQ(pool.IsShootFoul, s.ballInHand);
    EXPECT_FALSE(pool.IsFirstShoot);
    EXPECT_EQ(pool.PoolState, CPool::EPoolState::CueRotate);
    EXPECT_TRUE(pool.BallList[0].IsAlive());  // a fallen cue ball is back
    if (s.isBreak) {
      EXPECT_TRUE(pool.BallList[8].IsAlive());  // so is an eight potted on the break
      EXPECT_FALSE(pool.CheckBallInPocket(8));  // and it counts as on the table again
    }
  }
  EXPECT_EQ(ps.TargetId, s.shooterTargetAfter);
  EXPECT_EQ(po.TargetId, s.otherTargetAfter);
  // Holds also when the eight has just been potted: the list still names ball 8 after the game is
  // over.
  if (ps.TargetId == kTargetEight) {
    ASSERT_EQ(ps.BallList.size(), 1u);
    EXPECT_EQ(ps.BallList[0].Id, 8);
  }
}

constexpr int O = kTargetOpen, S = kTargetSolids, T = kTargetStripes, E = kTargetEight;

// The order in fallen matters on an open table: {12, 2} gives the shooter stripes, {8, 10} skips
// the eight and also gives stripes, but {0, 12} gives solids. Ball8Fall is reported for wins as
// well as losses, so the winner is checked separately. With no contact at all, stripes expect
// TouchWrongBall and solids DontTouchBall.
INSTANTIATE_TEST_SUITE_P(
    Shots, EightBallRulesTest,
    ::testing::Values(
        Shot{"CleanBreakPotsTheEight", true, O, O, {}, {8}, 3, true, true, Foul::None, true, false, false, false, O, O},
        Shot{"BreakPotsEightAndCueBall", true, O, O, {}, {8, 0}, 3, true, true, Foul::Ball0Fall, false, true, false, false, O, O},
        Shot{"BreakTouchesNoCushion", true, O, O, {}, {}, 3, true, false, Foul::DontTouchCushion, false, true, false, false, O, O},
        Shot{"BreakPotsObjectBalls", true, O, O, {}, {3, 12}, 3, true, true, Foul::None, true, false, false, false, O, O},
        Shot{"StripeFirstGivesStripes", false, O, O, {}, {12, 2}, 12, true, true, Foul::None, true, false, false, false, T, S},
        Shot{"CueBallFirstThenStripeGivesSolids", false, O, O, {}, {0, 12}, 12, true, true, Foul::Ball0Fall, false, true, false, false, S, T},
        Shot{"EightThenStripeGivesStripes", false, O, O, {}, {8, 10}, 8, true, true, Foul::Ball8Fall, false, false, true, false, T, S},
        Shot{"EightAloneOnOpenTableLoses", false, O, O, {}, {8}, 8, true, true, Foul::Ball8Fall, false, false, true, false, O, O},
        Shot{"EightFirstOnOpenTableIsNoFoul", false, O, O, {}, {}, 8, true, true, Foul::None, false, false, false, false, O, O},
        Shot{"SolidAndStripePassWithoutFoul", false, S, T, {}, {2, 12}, 2, true, true, Foul::None, false, false, false, false, S, T},
        Shot{"LastOfGroupAndEightWins", false, S, T, {1, 2, 3, 4, 6, 7}, {5, 8}, 5, true, true, Foul::Ball8Fall, false, false, true, true, E, T},
        Shot{"OnEightOtherBallFirstStillWins", false, E, T, {1, 2, 3, 4, 5, 6, 7}, {8}, 10, true, true, Foul::Ball8Fall, false, false, true, true, E, T},
        Shot{"OnEightWithCueBallDownLoses", false, E, T, {1, 2, 3, 4, 5, 6, 7}, {8, 0}, 8, true, true, Foul::Ball8Fall, false, false, true, false, E, T},
        Shot{"CueBallDownBeforeWrongBall", false, T, S, {}, {0}, 3, true, true, Foul::Ball0Fall, false, true, false, false, T, S},
        Shot{"StripesTouchingNothingIsWrongBall", false, T, S, {}, {}, -1, false, false, Foul::TouchWrongBall, false, true, false, false, T, S},
        Shot{"SolidsTouchingNothingIsNoContact", false, S, T, {}, {}, -1, false, false, Foul::DontTouchBall, false, true, false, false, S, T},
        Shot{"SolidsHittingAStripeFirst", false, S, T, {}, {}, 12, true, true, Foul::TouchWrongBall, false, true, false, false, S, T},
        Shot{"ContactWithoutCushionOrPot", false, S, T, {}, {}, 3, true, false, Foul::DontTouchCushion, false, true, false, false, S, T},
        Shot{"OpponentPotsShootersLastBall", false, T, S, {1, 2, 3, 4, 5, 7}, {6}, 10, true, true, Foul::None, false, false, false, false, T, E},
        Shot{"GroupAlreadyClearedGoesToTheEight", false, O, O, {9, 10, 11, 12, 13, 14}, {15}, 15, true, true, Foul::None, true, false, false, false, E, S}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
