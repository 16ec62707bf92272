// What the puck does on a solid contact, by the other body's tag, and its speed cap.
#pragma once

#include <string>

#include "games/hockey/rules/Boundary.h"

namespace twelve::hockey {

enum class ContactKind { None, GoalForPlayer1, GoalForTop, Wall, Paddle };

struct PuckContact {
  ContactKind kind = ContactKind::None;
  int direction = -1;  // walls: 0 left, 1 right, 2 top, 3 bottom
  Point nudge;         // walls: the 0.1 step back into the table
};

// The goal tags count only while no goal is pending.
PuckContact ClassifyContact(const std::string& tag, bool goalPending);
// The velocity scaled down to `maxSpeed` when faster, direction kept.
Point CapSpeed(Point velocity, float maxSpeed);
// The spark's turn about x for a wall direction (0, 180, 90, 270), and the way it fans out, in degrees
// from +x: away from the wall, into the table.
float SparkAngle(int direction);
float SparkHeading(int direction);
// Where the puck goes back after a goal: (0, -1) when the top side scored, (0, 1) otherwise; and the
// centring of a replay: (0, 1) after player 1's win, (0, -1) otherwise.
Point ResetPlace(bool topScored);
Point ReplayPlace(int lastResult);

inline constexpr float kPaddleBoost = 1.4f;
inline constexpr float kWallNudge = 0.1f;
inline constexpr float kGoalSlowMin = 0.05f, kGoalSlowMax = 0.1f;
inline constexpr float kResetSeconds = 1;

}  // namespace twelve::hockey
