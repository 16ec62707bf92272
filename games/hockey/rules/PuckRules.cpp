/*
 * Stateless rules for the puck: each function turns a tag, velocity, wall direction or last result
 * into plain values, leaving the caller to apply them.
 */
#include "games/hockey/rules/PuckRules.h"

namespace twelve::hockey {

PuckContact ClassifyContact(const std::string& tag, bool goalPending) {
  PuckContact c;
  if (tag == "Player2Goal" || tag == "Player1Goal") {
    // While a goal is pending the kind stays None, so one goal cannot be counted twice.
    if (!goalPending) c.kind = tag == "Player2Goal" ? ContactKind::GoalForPlayer1 : ContactKind::GoalForTop;
    return c;
  }
  struct WallTag { const char* tag; int direction; Point nudge; };
  static const WallTag walls[] = {{"GoTrai", 0, {kWallNudge, 0}}, {"GoPhai", 1, {-kWallNudge, 0}},
                                  {"GoTren", 2, {0, -kWallNudge}}, {"GoDuoi", 3, {0, kWallNudge}}};
  for (const WallTag& w : walls)
    if (tag == w.tag) return {ContactKind::Wall, w.direction, w.nudge};
  if (tag == "Player1" || tag == "Player2") c.kind = ContactKind::Paddle;
  return c;
}

Point CapSpeed(Point v, float maxSpeed) {
  float speed = v.Length();
  // The zero test guards the division when maxSpeed is negative. With a cap of 15, (12, 16) has
  // speed 20, is scaled by 0.75 and becomes (9, 12).
  if (speed <= maxSpeed || speed <= 0) return v;
  return v * (maxSpeed / speed);
}

float SparkAngle(int direction) {
  // Top is index 2: 90 here, which SparkHeading negates to -90, straight down.
  static const float angles[] = {0, 180, 90, 270};
  return direction >= 0 && direction < 4 ? angles[direction] : 0;
}

// The turn (a, 90, 0) points the spark's cone along (cos a, -sin a).
float SparkHeading(int direction) { return -SparkAngle(direction); }

Point ResetPlace(bool topScored) { return {0, topScored ? -1.0f : 1.0f}; }
Point ReplayPlace(int lastResult) { return {0, lastResult == 1 ? 1.0f : -1.0f}; }

}  // namespace twelve::hockey
