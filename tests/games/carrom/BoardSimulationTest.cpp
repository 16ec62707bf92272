// The board's fixed-step simulation on small layouts: stopping, cushions, pockets, disc contacts with the
// striker's once-per-board first-contact rule, the end of a shot, and the tuned run of a full shot.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/carrom/CarromFixture.h"

using namespace twelve;
using namespace twelve::carrom;
using namespace twelve::carrom::testing;

namespace {

// Steps discs and whole boards through fixed time steps and checks where they stop, bounce, fall
// and touch. A shot is set up by placing discs, giving one a velocity and setting PoolState to
// Moving; FixedUpdate then runs until the test's condition or a step limit is met, so a disc that
// never settles fails the test and does not hang it. Most layouts start from ClearBoard, which
// takes the rack out of play.
TEST(CarromDiscStep, StopsExactlyBelowItsThresholdAndForgetsItsLastTouch) {
  struct Case {
    double speed;
    bool stops;
  } cases[] = {{0.0504, true}, {0.051, true}, {0.06, false}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    CarromBall b;
    b.Friction = BoardData::kFriction;
    b.ThresholdVelocity = BoardData::kThresholdVelocity;
    b.Velocity = {c.speed, 0, 0};
    // Starting from 4 makes the reset to -1 visible, and it must happen only in the step in which
    // the disc stops.
    b.LastTouchBall = 4;
    b.Step(0.02);
    EXPECT_EQ(b.Velocity == CVector3(0, 0, 0), c.stops);
    EXPECT_EQ(b.LastTouchBall, c.stops ? -1 : 4);
    // NewPosition lies one step ahead, using the velocity left after this step, so for a stopped
    // disc it equals Position.
    EXPECT_DOUBLE_EQ(b.NewPosition.x, b.Position.x + b.Velocity.x * 0.02);
  }
}

TEST(CarromBoardSimulation, ADiscBouncesOffEachCushionAndStaysOnTheBoard) {
  const CVector3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const CVector3& dir : directions) {
    SCOPED_TRACE(dir.ToString());
    Table t;
    t.ClearBoard();
    // The two components are swapped so that the offset lies across the direction of travel: for
    // (1, 0, 0) the striker starts at x 0, y 1.3.
    t.Place(kStrikerIndex, 1.3 * dir.y, 1.3 * dir.x);  // off the centre line, clear of the pockets
    t.board.Shoot(dir * 12, 0.02);
    t.board.PoolState = CarromBoard::EPoolState::Moving;
    double limit = 0;
    bool turned = false;
    for (int i = 0; i < 200 && !turned; ++i) {
      t.board.FixedUpdate();
      const CarromBall& s = t.board.Striker();
      // Measuring along the direction of the shot lets one check serve all four cushions,
      // including those on the negative side.
      limit = std::max(limit, CVector3::Dot(s.Position, dir));
      turned = CVector3::Dot(s.Velocity, dir) < 0;
    }
    ASSERT_TRUE(turned);
    // The disc's radius is 0.31, so its centre may come no nearer to the cushion than that; 1e-6
    // allows for rounding.
    EXPECT_LE(limit, BoardData::kCushion - 0.31 + 1e-6) << "the disc's edge never passes the cushion";
    EXPECT_GE(t.events.Count(ECarromSound::Cushion), 1);
    EXPECT_TRUE(t.board.IsTouchCushion);
  }
}

TEST(CarromBoardSimulation, APocketedDiscHidesButTheShotEndsOnlyWhenItHasStopped) {
  Table t;
  int finished = 0;
  t.board.OnFinishShoot = [&] { ++finished; };
  t.ClearBoard();
  t.Place(5, 3.0, 3.0);  // piece id 4, heading for the top-right pocket
  t.board.PoolState = CarromBoard::EPoolState::Moving;
  t.Disc(5).Velocity = {6, 6, 0};
  // The velocity is written directly and not through Shoot, so the position one step ahead has to
  // be brought in line with it by hand.
  t.Disc(5).NewPosition = t.Disc(5).Position + t.Disc(5).Velocity * 0.02;
  bool hiddenWhileMoving = false;
  for (int i = 0; i < 2000 && finished == 0; ++i) {
    t.board.FixedUpdate();
    // A pocketed disc disappears at once but keeps rolling, and the shot stays open as long as it
    // does.
    if (!t.Disc(5).Visible && t.Disc(5).IsMoving()) hiddenWhileMoving = true;
  }
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(hiddenWhileMoving);
  EXPECT_EQ(t.Disc(5).State, CarromBall::BallState::Hole);
  EXPECT_EQ(t.Disc(5).HoleIndex, 1);
  // These lists hold piece ids, not places in BallList: the disc at index 5 has id 4.
  EXPECT_EQ(t.board.BallsFall, std::vector<int>{4});
  EXPECT_EQ(t.board.BallsInPocket, std::vector<int>{4});
  EXPECT_EQ(t.board.PoolState, CarromBoard::EPoolState::None);
  EXPECT_FALSE(t.board.CueVisible);
}

TEST(CarromBoardSimulation, ADiscLeftInsideAPocketRadiusFallsEvenWhileAiming) {
  Table t;
  t.board.PoolState = CarromBoard::EPoolState::CueRotate;
  // The disc lies 0.1 from the pocket's centre and at rest, so it is its place alone that makes it
  // fall.
  t.Place(3, BoardData::kPocketCentre - 0.1, BoardData::kPocketCentre);
  t.board.FixedUpdate();
  EXPECT_FALSE(t.Disc(3).IsAlive());
  EXPECT_EQ(t.board.BallsFall, std::vector<int>{2});
  // The rest of the rack neither moves nor falls.
  EXPECT_EQ(t.Disc(4).Position, CarromBoard::RackPosition(4));
}

TEST(CarromBoardSimulation, TheStrikersFirstContactOnABoardGivesItsOwnSpeedOnceMore) {
  Table t;
  t.ClearBoard();
  // Lays out the same head-on hit each time and stops in the step that sets IsTouchBall, so the
  // speeds returned are those just after contact.
  auto headOn = [&] {
    t.Place(kStrikerIndex, 0, -2);
    t.Place(2, 0, 0);
    t.board.Shoot({0, 10, 0}, 0.02);
    t.board.PoolState = CarromBoard::EPoolState::Moving;
    for (int i = 0; i < 40 && !t.board.IsTouchBall; ++i) t.board.FixedUpdate();
    return std::pair{t.board.Striker().Velocity.y, t.Disc(2).Velocity.y};
  };
  auto [strikerFirst, pieceFirst] = headOn();
  ASSERT_TRUE(t.board.IsTouchBall);
  EXPECT_EQ(t.board.FirstTouchId, 2) << "the index of the disc touched";
  EXPECT_TRUE(t.board.IsBall0Curve);
  // Left true, this flag would end the loop in headOn before its first step. It is the only thing
  // reset by hand, so the second hit counts as a later contact on the same board.
  t.board.IsTouchBall = false;
  auto [strikerLater, pieceLater] = headOn();
  EXPECT_NEAR(pieceFirst, pieceLater, 1e-9) << "the piece gets the same push both times";
  // The striker keeps 1 - B + I of its speed along the line; the first time once more its whole speed.
  EXPECT_NEAR(strikerFirst - strikerLater, pieceFirst / BoardData::kStrikerBouncing, 0.05);
  EXPECT_GT(pieceFirst, 5);
}

TEST(CarromBoardSimulation, DiscsInContactOnlyWhenClosing) {
  struct Case {
    const char* what;
    CVector3 vD, vE;
    bool contact;
  } cases[] = {{"at rest, 0.62 apart", {0, 0, 0}, {0, 0, 0}, false},
               {"moving together", {3, 0, 0}, {3, 0, 0}, false},
               {"parting", {-2, 0, 0}, {0, 0, 0}, false},
               {"closing", {2, 0, 0}, {0, 0, 0}, true},
               {"passing wide", {0, 5, 0}, {0, -5, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarromBall d, e;
    d.SetAllPosition({0, 0, 0});
    // 0.62 is twice the radius, so the discs just touch. Closing at 2 would bring them to 0.58
    // after 0.02 s, while the pair passing at 5 each way would be about 0.65 apart.
    e.SetAllPosition({0.62, 0, 0});
    d.AddForce(c.vD, 0.02);
    e.AddForce(c.vE, 0.02);
    EXPECT_EQ(CarromBoard::CheckBallTouchBall(d, e), c.contact);
  }
}

TEST(CarromBoardSimulation, AFullShotRunsTwoOrThreeLengthsOfTheBoard) {
  Table t;
  t.ClearBoard();
  t.Place(kStrikerIndex, 0.7, -3.214);
  // Normalizing first makes the speed exactly 30 whatever the slant, and the slight slant keeps
  // the striker from running straight up and down one line.
  t.board.Shoot(CVector3::Normalize({0.05, 1, 0}) * 30, 0.02);
  t.board.PoolState = CarromBoard::EPoolState::Moving;
  double path = 0;
  int steps = 0;
  while (t.board.PoolState == CarromBoard::EPoolState::Moving && steps < 5000) {
    CVector3 before = t.board.Striker().Position;
    t.board.FixedUpdate();
    // Adding up the length of each step counts the way back after a bounce too, which the distance
    // from start to end would not.
    path += (t.board.Striker().Position - before).magnitude();
    ++steps;
  }
  // This is the span open to a disc's centre between two opposite cushions, shorter than the board
  // by one radius at each end.
  const double length = 2 * (BoardData::kCushion - 0.31);
  EXPECT_GE(path / length, 2.0);
  EXPECT_LE(path / length, 3.0);
  EXPECT_LT(steps * 0.02, 6) << "the shot settles in a few seconds";
}

}  // namespace
