// The numbers carrom plays with, in one place: the fixed step, the cushion quadrilateral, the pockets,
// each disc's friction, stop speed, bounce and carry-through, the shot's force, the pull distances and
// dots of the shot input, the computer's reference points, the sides' pieces and the opening side.
// Board units: the board's centre at (0, 0), +y towards side 1.
#pragma once

#include <array>

namespace twelve::carrom {

class CarromBoard;
class CarromBot;
class CarromCueController;
class CarromGameController;

namespace BoardData {

inline constexpr double kFixedDeltaTime = 0.02;
// The cushions' inner faces lie at +-kCushion on both axes.
inline constexpr double kCushion = 4.6;
// Pockets in the four corners, each touching both cushions with its capture circle.
inline constexpr double kPocketRadius = 0.44;
inline constexpr double kPocketCentre = kCushion - kPocketRadius;
// A disc slows by this share of its speed per second and stops below the threshold, so a full
// shot of 30 u/s runs two or three lengths of the board.
inline constexpr double kFriction = 1.25;
inline constexpr double kThresholdVelocity = 0.05;
// Pieces pass most of the along-line speed on; the heavier striker keeps more of its own.
inline constexpr double kPieceBouncing = 0.92, kPieceInertial = 0.04;
inline constexpr double kStrikerBouncing = 0.82, kStrikerInertial = 0.18;
inline constexpr double kMaxForce = 30, kMinForce = 30, kForceLevel = 0;
inline constexpr float kMinDistance = 0.3f, kMaxDistance = 2.4f;
inline constexpr int kDotCount = 8, kDot2Count = 4;
inline constexpr int kStartingTurn = 0;
inline constexpr int kStartingBotLevel = 1;
inline constexpr std::array<int, 9> kSide0Pieces{1, 4, 5, 10, 12, 15, 16, 17, 18};
inline constexpr std::array<int, 9> kSide1Pieces{2, 3, 6, 7, 8, 9, 11, 13, 14};

// Installs the board's geometry and discs (then its Setup), the cue's force and the match's sides.
void Apply(CarromBoard& board);
void ApplySides(CarromGameController& game);
void ApplyInput(CarromCueController& input);
void ApplyBot(CarromBot& bot);

}  // namespace BoardData

}  // namespace twelve::carrom
