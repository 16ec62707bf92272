/*
 * Turns a pour status into a timed tilt. SetStatus finds the units poured and held, Advance moves
 * the clock and reports events, and Angle reads the pose from that clock. Setting a new status
 * does not rewind the clock; only Advance at rest or playing backwards does.
 */
#include "games/watersort/scene/TiltClip.h"

#include <algorithm>

#include "games/watersort/rules/PourMotion.h"

namespace twelve::watersort {

float TiltClip::PourAngle(int units) { return 110.0f - 12.0f * std::clamp(units, 0, 4); }

void TiltClip::SetStatus(int status) {
  status_ = status;
  poured_ = sourceUnits_ = 0;
  // Tries the ten pairs with poured no larger than units; a status that matches none leaves
  // poured_ at 0, which Advance and Angle treat as upright.
  for (int poured = 1; poured <= 4; ++poured)
    for (int units = poured; units <= 4; ++units)
      if (status != 0 && TiltStatus(poured, units) == status) {
        poured_ = poured;
        sourceUnits_ = units;
      }
  if (status != 0) reachedMouth_ = reachedEnd_ = false;
}

TiltClip::Event TiltClip::Advance(float dt, float speed) {
  if (poured_ == 0) {
    time_ = 0;
    return Event::None;
  }
  const float before = time_;
  time_ = std::clamp(time_ + dt * speed, 0.0f, Length());
  if (speed > 0) {
    // One event is returned per call. If a long frame passes both moments, the end is reported on
    // the next forward call, since time_ stays clamped at Length().
    if (!reachedMouth_ && before < kReachMouth && time_ >= kReachMouth) {
      reachedMouth_ = true;
      return Event::PlayWaterFall;
    }
    if (!reachedEnd_ && time_ >= Length()) {
      reachedEnd_ = true;
      return Event::HetNuoc;
    }
  } else if (speed < 0 && before > 0 && time_ <= 0) {
    return Event::DoneRotNguoc;
  }
  return Event::None;
}

float TiltClip::Angle() const {
  if (poured_ == 0) return 0;
  // Four units held and two poured: eases from 0 to 62 degrees in 0.25 s, then turns evenly to 86
  // degrees at 0.70 s.
  const float start = PourAngle(sourceUnits_);
  if (time_ <= kReachMouth) {
    const float f = time_ / kReachMouth;
    return start * f * f * (3 - 2 * f);
  }
  const float f = std::min(1.0f, (time_ - kReachMouth) / (Length() - kReachMouth));
  return start + (PourAngle(sourceUnits_ - poured_) - start) * f;
}

}  // namespace twelve::watersort
