// The computer's turn with a seeded random source: the straight opening shot, the ghost-disc cut at each
// level, only its own pieces and the queen as targets, the fallbacks and their power, the striker slide,
// and a pending shot that dies when the turn is no longer its own.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/carrom/CarromFixture.h"

using namespace twelve;
using namespace twelve::carrom;
using namespace twelve::carrom::testing;

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs the computer's timed steps until it has shot (or gives up after `seconds`).
bool RunBot(Table& t, double seconds = 5) {
  for (double s = 0; s < seconds; s += kFrame) {
    t.bot.Update(kFrame);
    t.board.Cue.Update(kFrame);
    if (t.board.PoolState == CarromBoard::EPoolState::Moving) return true;
  }
  return false;
}

// A computer turn after the opening, on a cleared board with the striker in the middle of side 1's line.
void ComputerTurn(Table& t, int level) {
  t.game.Turn = 1;
  t.game.StartGame(2);
  t.bot.Cancel();
  t.ClearBoard();
  t.Place(kStrikerIndex, 0, 3.214);
  // The queen counts as a target even off the board: keep the pocketed one hidden behind another disc.
  t.Place(kQueenIndex, 0, 12);
  t.Place(IndexOfId(18), 0, 10);
  for (int i : {kQueenIndex, IndexOfId(18)}) {
    t.Disc(i).State = CarromBall::BallState::Hole;
    t.Disc(i).Visible = false;
  }
  t.bot.botLevel = level;
  t.game.CountTurn = 5;
  t.bot.CarromClient = t.game.PlayerList[1];
}

double DegreesBetween(const CVector3& a, const CVector3& b) { return CVector3::Angle(a, b); }

TEST(CarromBot, TheOpeningTurnShootsStraightDownWithoutSlidingOrSearching) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Table t(EPoolMode::Single1);
    t.random.Seed(seed);
    t.game.Turn = 1;
    t.game.StartGame(2);
    ASSERT_TRUE(t.bot.IsBusy());
    ASSERT_TRUE(RunBot(t));
    const CVector3 v = t.board.Striker().Velocity;
    EXPECT_NEAR(DegreesBetween(v, {0, -1, 0}), 0, 1e-6);
    EXPECT_GE(v.magnitude(), 15 - 1e-9);
    EXPECT_LE(v.magnitude(), 30 + 1e-9);
    EXPECT_EQ(t.board.Striker().Position.x, 0);
    for (const std::string& line : t.events.log) EXPECT_EQ(line.find("legalBall"), std::string::npos);
  }
}

TEST(CarromBot, EachLevelCutsItsOwnPieceIntoThePocketThatNeedsTheThinnestCut) {
  const CVector3 piece(-2, 1, 0), pocket(-BoardData::kPocketCentre, -BoardData::kPocketCentre, 0);
  const CVector3 ghost = piece + CVector3::Normalize(piece - pocket) * 0.62;
  const CVector3 ideal = CVector3::Normalize(ghost - CVector3(0, 3.214, 0));
  for (int level : {0, 1, 2}) {
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
      Table t(EPoolMode::Single1);
      t.random.Seed(seed);
      ComputerTurn(t, level);
      t.Place(IndexOfId(2), piece.x, piece.y);  // side 1's piece
      t.Place(IndexOfId(1), 1.5, 0.5);          // side 0's piece: never a target
      CVector3 dir = t.bot.CalculateShoot();
      // The ghost point moves at most 0.31 * 0.2 along the pocket line at level 0.
      const double allowed = std::atan2(0.31 * 0.05 * (4 - level), 2.4) * 57.3 + 1e-6;
      EXPECT_LE(DegreesBetween(dir, ideal), allowed);
      EXPECT_EQ(t.events.log.back(), "==> Shoot with aiming on Ball: 2");
      EXPECT_GT(t.bot.distanceToHole, (piece - pocket).magnitude());
    }
  }
}

TEST(CarromBot, TheQueenIsAlwaysATargetButTheOpponentsPiecesNever) {
  Table t(EPoolMode::Single1);
  ComputerTurn(t, 2);
  t.Place(IndexOfId(4), -2, 1);  // side 0's piece, nicely placed
  EXPECT_TRUE(t.bot.GetAllLegalBalls().empty());
  EXPECT_EQ(t.bot.CalculateShoot(), CVector3(0, 0, 0));
  t.Place(kQueenIndex, 2, 1);
  auto legal = t.bot.GetAllLegalBalls();
  ASSERT_EQ(legal.size(), 1u);
  EXPECT_EQ(legal[0]->Id, kQueenId);
}

TEST(CarromBot, ABlockedPocketLineFallsBackToThePieceFarthestFromItsPocketAtFullPowerWhenEasy) {
  Table t(EPoolMode::Single1);
  t.random.Seed(3);
  ComputerTurn(t, 0);
  // Side 1's piece in the middle.
  t.Place(IndexOfId(2), 0, 0);
  // Side 0's pieces on the lines to the two far pockets; the near pockets' ghost points lie beyond the piece.
  t.Place(IndexOfId(1), -0.75, -0.75);
  t.Place(IndexOfId(4), 0.75, -0.75);
  CVector3 dir = t.bot.CalculateShoot();
  EXPECT_TRUE(t.bot.hideBall);
  EXPECT_FALSE(t.bot.cantDirectToHoleList.empty());
  EXPECT_LT(DegreesBetween(dir, {0, -1, 0}), 8);
  t.bot.Direction = dir;
  t.bot.Shoot();
  EXPECT_DOUBLE_EQ(t.bot.Force, 30);
}

TEST(CarromBot, WithNothingToHitTheShotIsRandomAtHalfToFullPower) {
  Table t(EPoolMode::Single1);
  t.random.Seed(5);
  ComputerTurn(t, 1);
  t.bot.Direction = t.bot.CalculateShoot();
  ASSERT_EQ(t.bot.Direction, CVector3(0, 0, 0));
  t.bot.Shoot();
  EXPECT_GE(t.bot.Force, 15);
  EXPECT_LE(t.bot.Force, 30);
  EXPECT_NE(t.bot.Direction, CVector3(0, 0, 0));
  ASSERT_TRUE(RunBot(t));
  EXPECT_NEAR(t.board.Striker().Velocity.magnitude(), t.bot.Force, 1e-9);
}

TEST(CarromBot, MediumAndHardSlideTheStrikerBeforeSearchingEasyDoesNot) {
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    Table t(EPoolMode::Single1);
    t.random.Seed(11);
    ComputerTurn(t, level);
    t.Place(IndexOfId(2), -2, 1);
    t.bot.CalculateShoot(t.game.PlayerList[1]);
    ASSERT_TRUE(RunBot(t));
    EXPECT_EQ(t.board.Striker().Position.x == 0, level == 0);
    EXPECT_LE(std::fabs(t.board.Striker().Position.x), 2.065 + 1e-6);
  }
}

TEST(CarromBot, APendingShotDiesWhenANewMatchStartsOrTheTurnIsNoLongerItsOwn) {
  Table t(EPoolMode::Single1);
  ComputerTurn(t, 1);
  t.Place(IndexOfId(2), -2, 1);
  t.bot.CalculateShoot(t.game.PlayerList[1]);
  t.bot.Update(0.2);
  t.game.Turn = 0;  // the match moved on
  t.game.StartGame(2);
  EXPECT_FALSE(t.bot.IsBusy());
  EXPECT_EQ(t.bot.Direction, CVector3(0, 0, 0)) << "no aim carried into the new match";
  EXPECT_FALSE(RunBot(t, 3));
  EXPECT_EQ(t.board.Striker().Velocity, CVector3(0, 0, 0));
}

}  // namespace
