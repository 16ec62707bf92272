// BoardData: installing the scene's numbers into the rules objects.
#include "games/carrom/rules/BoardData.h"

#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromBot.h"
#include "games/carrom/rules/CarromCueController.h"
#include "games/carrom/rules/CarromGameController.h"

namespace twelve::carrom::BoardData {

// Setup runs last because it derives the rounded markers, edge normals and corner data from
// EdgeList; changing EdgeList afterwards has no effect until Setup is called again.
void Apply(CarromBoard& board) {
  board.FixedDeltaTime = kFixedDeltaTime;
  const double c = kCushion;
  // The corners run clockwise from the top left, which makes EdgeNormal point into the board. The
  // fifth repeats the first so that consecutive pairs give all four edges.
  board.EdgeList = {CVector3(-c, c, 0), CVector3(c, c, 0), CVector3(c, -c, 0), CVector3(-c, -c, 0), CVector3(-c, c, 0)};
  const double p = kPocketCentre;
  const CVector3 pockets[CarromBoard::kHoleCount] = {{-p, p, 0}, {p, p, 0}, {p, -p, 0}, {-p, -p, 0}};
  for (int i = 0; i < CarromBoard::kHoleCount; ++i) {
    board.HoleList[i].Radius = kPocketRadius;
    board.HoleList[i].Id = i;
    board.HoleList[i].Position = pockets[i];
  }
  for (int i = 0; i < kBallCount; ++i) {
    CarromBall& b = board.BallList[i];
    // Index 0 gets id 0, index 1 gets id 19, and index k + 1 gets piece id k, so index 2 is piece
    // 1. IndexOfId relies on this mapping.
    b.Id = i == kStrikerIndex ? kStrikerId : i == kQueenIndex ? kQueenId : i - 1;
    b.Friction = kFriction;
    b.ThresholdVelocity = kThresholdVelocity;
    b.Bouncing = i == kStrikerIndex ? kStrikerBouncing : kPieceBouncing;
    b.Inertial = i == kStrikerIndex ? kStrikerInertial : kPieceInertial;
    // All three positions are set together so that no disc starts with a swept segment left over.
    b.SetAllPosition(i == kStrikerIndex ? CVector3(0, CarromBoard::Baseline(kStartingTurn), 0)
                                        : CarromBoard::RackPosition(i));
  }
  board.Cue.MaxForce = kMaxForce;
  board.Cue.MinForce = kMinForce;
  board.Cue.ForceLevel = kForceLevel;
  board.Setup();
}

void ApplySides(CarromGameController& game) {
  game.PlayerList[0].ListBallNeed = kSide0Pieces;
  game.PlayerList[1].ListBallNeed = kSide1Pieces;
  game.Turn = kStartingTurn;
}

void ApplyInput(CarromCueController& input) {
  input.MinDistance = kMinDistance;
  input.MaxDistance = kMaxDistance;
  // assign replaces the old contents, so a repeated call leaves every dot flag false again.
  input.ListDot.assign(kDotCount, false);
  input.ListDot2.assign(kDot2Count, false);
}

void ApplyBot(CarromBot& bot) {
  // With the present numbers m is 4.6 - 2 * 0.44 = 3.72, one radius inside the pocket centre at
  // 4.16.
  const double c = kCushion, m = kCushion - 2 * kPocketRadius;
  bot.cushionPoints = {CVector3(-c, c, 0), CVector3(c, -c, 0), CVector3(c, c, 0), CVector3(-c, -c, 0),
                       CVector3(0, 0, 0),
                       // the four pocket mouths, each where its capture circle meets the two cushions
                       CVector3(-m, c, 0), CVector3(-c, m, 0), CVector3(m, c, 0), CVector3(c, m, 0),
                       CVector3(c, -m, 0), CVector3(m, -c, 0), CVector3(-m, -c, 0), CVector3(-c, -m, 0)};
  bot.botLevel = kStartingBotLevel;
  bot.Setup();
}

}  // namespace twelve::carrom::BoardData
