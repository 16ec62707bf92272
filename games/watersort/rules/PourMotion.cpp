/*
 * Derives a pour's motion from positions and counts alone, with tighter offsets and a longer
 * stream above ten bottles.
 */
#include "games/watersort/rules/PourMotion.h"

#include <algorithm>
#include <cmath>

namespace twelve::watersort {

FlightPlan PlanFlight(float fromX, float fromY, float toX, float toY, int bottlesInPlay) {
  const bool crowded = bottlesInPlay > 10;
  const float dx = crowded ? 90.0f : 142.0f;
  const float dy = crowded ? 160.0f : 180.0f;
  FlightPlan plan;
  // The side depends on the target alone: targets at -150 and 150 put the source at -8 and 8,
  // towards the middle.
  plan.mirrored = toX < 0;
  plan.x = toX + (plan.mirrored ? dx : -dx);
  plan.y = toY + dy;
  const float distance = std::hypot(plan.x - fromX, plan.y - fromY);
  // Speed is 2000 units a second; flights under 240 units take the minimum time.
  plan.seconds = std::max(0.12f, distance / 2000.0f);
  return plan;
}

int TiltStatus(int poured, int sourceUnits) {
  // Rows: units poured 1..4; columns: units in the source 1..4.
  static constexpr int kTable[4][4] = {{-1, -2, -4, -7}, {0, -3, -6, -10}, {0, 0, -5, -9}, {0, 0, 0, -8}};
  if (poured < 1 || poured > 4 || sourceUnits < 1 || sourceUnits > 4) return 0;
  // Pouring 2 of 3 units gives -6; pairs that pour more than the source holds are 0.
  return kTable[poured - 1][sourceUnits - 1];
}

float StreamExtraLength(int bottlesInPlay) { return bottlesInPlay > 10 ? 30.0f : 0.0f; }

}  // namespace twelve::watersort
