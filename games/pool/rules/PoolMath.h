// Small numeric rules shared by the pool controls.
#pragma once

namespace twelve::pool {

inline double SignOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// One step of value towards target at speed per second; lands on the target when it reaches or passes it.
inline double EaseTowards(double value, double target, double speed, double dt) {
  double next = value != target ? value + SignOf(target - value) * speed * dt : value;
  if (next == value || SignOf(next - value) * SignOf(next - target) >= 0) next = target;
  return next;
}

}  // namespace twelve::pool
