// The pool table we author: felt, cushions, pockets, balls' physical values, cue, controls and computer.
#pragma once

#include <array>

#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

class CPool;
class CBot;

namespace TableData {

inline constexpr double kFixedDeltaTime = 0.02;

// Cushion noses (the felt's playing edge); ball centres stay 0.5 inside them.
inline constexpr float kNoseLeft = -14.8f, kNoseRight = 14.8f, kNoseTop = 5.69f, kNoseBottom = -9.0f;

// Pockets in the order corner, side, corner, corner, side, corner (clockwise from the top-left).
// Every capture radius keeps clear of the ball-in-hand area (x -14.3..14.3, y -8.5..5.19).
inline constexpr std::array<std::array<float, 2>, 6> kPocketPositions{{
    {-15.15f, 6.04f}, {0.0f, 6.24f}, {15.15f, 6.04f}, {15.15f, -9.35f}, {0.0f, -9.55f}, {-15.15f, -9.35f}}};
inline constexpr double kCornerPocketRadius = 1.0;
inline constexpr double kSidePocketRadius = 0.9;

extern const std::array<std::array<float, 2>, 41> kMarkers;

// Per ball: velocity decay per second, stop speed, and the contact factors (full hand-over at 1, 0).
struct BallPhysics {
  double Friction, ThresholdVelocity, Bouncing, Inertial;
};
inline constexpr BallPhysics kCueBallPhysics{0.8, 0.3, 0.95, 0.0};
inline constexpr BallPhysics kObjectBallPhysics{0.8, 0.3, 0.95, 0.0};

// Cue: force = (MinForce + ForceLevel / 10 * (MaxForce - MinForce)) * ratio.
inline constexpr double kMaxForce = 45, kMinForce = 0, kForceLevel = 10;
inline constexpr double kMaxAim = 1.5, kMinAim = 0.3, kAimLevel = 5;
inline constexpr double kMaxSpin = 1.0, kMinSpin = 0.3, kSpinLevel = 5;

// Power bar pull in reference-canvas units (pixels of the 720x1280 frame); the scene converts screen pulls by its canvas scale.
inline constexpr double kPowerMinDistance = 20, kPowerMaxDistance = 300;
inline constexpr double kReferenceScreenHeight = 1280;
// Spin pad marker offsets per unit of spin.
inline constexpr double kBigSpinRadius = 90, kSmallSpinRadius = 0.3;

// Computer: aiming skill 0..4 (4 aims exactly) and its cushion reference points (see CBot).
inline constexpr int kBotLevel = 2;
inline constexpr std::array<std::array<float, 2>, 10> kBotCushionPoints{{
    {-13.0f, 5.19f},   // 0: top cushion line, start of its left half
    {0.0f, -8.5f},     // 1: bottom cushion line
    {-14.3f, 4.0f},    // 2: left cushion line, top of its stretch
    {14.3f, -1.655f},  // 3: right cushion line
    {-1.5f, 5.19f},    // 4: end of the top cushion's left half
    {1.5f, 5.19f},     // 5: start of its right half
    {13.0f, 5.19f},    // 6: end of its right half
    {-14.3f, -7.3f},   // 7: bottom of the left cushion's stretch; 7 -> 2 is the reference length
    {-13.0f, -8.5f},   // 8: bottom cushion line beside the bottom side pocket
    {-1.5f, -8.5f},    // 9
}};

// Puts the authored table into pool: markers, pockets, balls (racked, at rest), cue, controls,
// the fixed step; then runs the table's set-up.
void Apply(CPool& pool);
// The computer's level and cushion points.
void ApplyBot(CBot& bot);

}  // namespace TableData
}  // namespace twelve::pool
