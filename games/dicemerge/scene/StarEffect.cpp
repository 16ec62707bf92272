/*
 * Moves a star along a quadratic Bezier curve: Fly records the ends and the duration, the first
 * Update after it picks a random bend, and later ones advance the position until DoneMoveStar is
 * called. The star keeps turning even when no flight is running.
 */
#include "games/dicemerge/scene/StarEffect.h"

#include <algorithm>
#include <cmath>

#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace twelve::dicemerge {

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

void StarEffect::Fly(Vec3 from, Vec3 to) {
  gameObject()->SetActive(true);
  transform()->localPosition = from;
  PosSpawn = from;
  PosEnd = to;
  TrungGian = Lerp(from, to, 0.5f);
  float distance = std::hypot(to.x - from.x, to.y - from.y);
  // A tenth of a second per unit, capped: 3 units take 0.3 seconds, 5 or more take 0.5.
  TimeFinish = std::min(distance / 10, 0.5f);
  TimeAdd = 0;
  IsRun = true;
  controlPending_ = true;
}

void StarEffect::Update() {
  float dt = Time::deltaTime();
  transform()->localEulerAngles.z += 60 * dt;
  if (!IsRun) return;
  if (controlPending_) {
    controlPending_ = false;
    TrungGian = Lerp(PosSpawn, PosEnd, 0.5f) +
                Vec3{static_cast<float>(Random::Range(-3, 3)), static_cast<float>(Random::Range(-3, 3)), 0};
    return;
  }
  TimeAdd += dt;
  // A flight between equal points has a TimeFinish of 0; t is then 1 at once, with no division by
  // zero.
  float t = TimeFinish > 0 ? std::clamp(TimeAdd / TimeFinish, 0.0f, 1.0f) : 1;
  transform()->localPosition = Lerp(Lerp(PosSpawn, TrungGian, t), Lerp(TrungGian, PosEnd, t), t);
  if (t >= 1) {
    IsRun = false;
    transform()->localPosition = PosEnd;
    if (GameKrestal* game = GameKrestal::Instance.get()) game->DoneMoveStar(this);
  }
}

}  // namespace twelve::dicemerge
