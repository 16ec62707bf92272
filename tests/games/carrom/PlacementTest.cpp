// The rack, the striker on its baseline from the slider, and the striker and queen coming back with the
// pieces lying on them pushed aside.
#include <gtest/gtest.h>

#include "tests/games/carrom/CarromFixture.h"

using namespace twelve;
using namespace twelve::carrom;
using namespace twelve::carrom::testing;

namespace {

// Each test builds a fresh Table, sets pieces by hand where a case needs them, calls the board's
// placement methods and reads positions back. Side 0 has its baseline at y = -3.214 and side 1 at
// +3.214. A piece pushed aside must end exactly 0.62 from the centre of the piece that took its
// place, and that distance is how the tests tell a pushed piece from an untouched one.
TEST(CarromPlacement, TheRackPutsTheStrikerOnTheBaselineOfTheSideToShoot) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    Table t;
    t.board.Reset(side);
    EXPECT_EQ(t.board.Striker().Position, CVector3(0, side == 0 ? -3.214f : 3.214f, 0));
    EXPECT_EQ(t.Disc(kQueenIndex).Position, CVector3(0, 0, 0));
    EXPECT_EQ(t.Disc(17).Position, CVector3(1.14f, 0.66f, 0));
    for (const CarromBall& b : t.board.BallList) EXPECT_TRUE(b.IsAlive() && b.Visible);
    EXPECT_EQ(t.board.PoolState, CarromBoard::EPoolState::CueRotate);
    EXPECT_TRUE(t.board.CueVisible);
    EXPECT_EQ(t.events.Count(ECarromSound::Rack), 1);
  }
}

TEST(CarromPlacement, TheSliderMovesTheStrikerAlongItsBaselineClamped) {
  // The baseline runs from x = -2.065 to 2.065, so x = -2.065 + 4.13 * ratio with the ratio held
  // to 0..1: 0.5 gives 0, and 3 counts as 1.
  struct Case {
    float ratio;
    float x;
  } cases[] = {{-0.5f, -2.065f}, {0, -2.065f}, {0.5f, 0}, {1, 2.065f}, {3, 2.065f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Table t;
    t.board.Reset(1);
    t.board.MoveBall0(c.ratio, 1);
    EXPECT_NEAR(t.board.Striker().Position.x, c.x, 1e-6);
    EXPECT_FLOAT_EQ(static_cast<float>(t.board.Striker().Position.y), 3.214f);
  }
}

TEST(CarromPlacement, TheSliderPushesOnlyTheFirstDiscLyingOnTheStriker) {
  Table t;
  t.ClearBoard();
  // With the striker at (-1.0325, -3.214), disc 4 lies about 0.27 away and disc 7 about 0.43, so
  // both overlap it and only the push rule separates them.
  t.Place(4, -1.2, -3.0);
  t.Place(7, -0.6, -3.214);
  t.board.MoveBall0(0.25f, 0);  // x = -1.0325
  const CVector3 s = t.board.Striker().Position;
  EXPECT_NEAR((t.Disc(4).Position - s).magnitude(), 0.62, 1e-9) << "pushed along the line between centres";
  EXPECT_LT((t.Disc(7).Position - s).magnitude(), 0.62) << "a second overlapping disc stays";
  EXPECT_NEAR(t.Disc(7).Position.x, -0.6, 1e-12);
}

TEST(CarromPlacement, TheQueenComesBackAtTheCentrePushingEveryOverlappingPiece) {
  Table t;
  t.board.Reset(0);
  t.Disc(kQueenIndex).State = CarromBall::BallState::Hole;
  t.Disc(kQueenIndex).Visible = false;
  // A pocketed queen is in the Hole state, hidden and listed here; PlaceQueen has to undo all
  // three.
  t.board.BallsInPocket = {kQueenId};
  t.Place(2, 0.2, 0.1);
  t.Place(3, 0, 0);  // exactly on the centre: no direction to push along
  ASSERT_TRUE(t.board.PlaceQueen());
  EXPECT_TRUE(t.Disc(kQueenIndex).IsAlive() && t.Disc(kQueenIndex).Visible);
  EXPECT_EQ(t.Disc(kQueenIndex).Position, CVector3(0, 0, 0));
  EXPECT_NEAR(t.Disc(2).Position.magnitude(), 0.62, 1e-9);
  EXPECT_EQ(t.Disc(3).Position, CVector3(0, 0, 0));
  EXPECT_TRUE(t.board.BallsInPocket.empty());
  EXPECT_FALSE(t.board.PlaceQueen()) << "nothing to do while the queen is in play";
}

TEST(CarromPlacement, TheStrikerComesBackAtTheMiddleOfTheBaselinePushingPiecesAside) {
  Table t;
  t.ClearBoard();
  t.Place(kStrikerIndex, 3, 3);
  // Discs 9 and 10 start about 0.24 and 0.22 from the striker's new place. Both must move, unlike
  // with the slider.
  t.Place(9, 0.1, -3.0);
  t.Place(10, -0.2, -3.3);
  t.board.PlaceStriker(0);
  EXPECT_EQ(t.board.Striker().Position, CVector3(0, -3.214f, 0));
  EXPECT_NEAR((t.Disc(9).Position - t.board.Striker().Position).magnitude(), 0.62, 1e-9);
  EXPECT_NEAR((t.Disc(10).Position - t.board.Striker().Position).magnitude(), 0.62, 1e-9);
}

}  // namespace
