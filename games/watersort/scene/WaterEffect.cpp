/*
 * Moves a two-crest wave to the height of a mark in the bottle. The public calls choose one of
 * three states, rising, sitting on the mark or sinking, and Update carries it out each frame. A
 * finished rise passes over to sitting by itself, while sinking must be asked for and ends by
 * switching the object off. The wave and its mark need the same parent, because the mark's local
 * height is copied as it is.
 */
#include "games/watersort/scene/WaterEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace twelve::watersort {

// A random start keeps the waves of different bottles from swaying in step.
void WaterEffect::Start() { scroll_ = static_cast<float>(Random::Range(0, 150)); }

void WaterEffect::SetColor(Color color) {
  for (Image* wave : {ImageWave1.get(), ImageWave2.get()})
    if (wave) wave->color = Color(color.r, color.g, color.b, wave == ImageWave2.get() ? 0.55f : 1.0f);
}

void WaterEffect::FollowMark(Transform* mark) {
  MoNeo = mark;
  TimeUp = TimeDown = 0;
}

void WaterEffect::MoveUp(Transform* mark) {
  FollowMark(mark);
  if (mark) SetHeight(mark->localPosition.y - kStartBelow);
  IsUp = true;
  IsMove = IsMove2 = false;
  ShowSprites(false);  // until the next frame has placed them
}

void WaterEffect::LanDauNhanNuoc(Transform* mark) {
  FollowMark(mark);
  if (mark) SetHeight(mark->localPosition.y);
  IsMove = true;
  IsUp = IsMove2 = false;
  ShowSprites(false);
}

// Height and sprites are left as they are, so the wave climbs from the old surface instead of
// jumping.
void WaterEffect::MoveKhiNhanNuoc(Transform* mark) {
  FollowMark(mark);
  IsUp = true;
  IsMove = IsMove2 = false;
}

void WaterEffect::AnDiKhiDay() {
  IsUp = IsMove = false;
  IsMove2 = true;
  TimeDown = 0;
}

void WaterEffect::SetHeight(float y) {
  height_ = y;
  transform()->localPosition = {transform()->localPosition.x, y, 0};
}

void WaterEffect::ShowSprites(bool on) {
  for (Image* wave : {ImageWave1.get(), ImageWave2.get()})
    if (wave) wave->SetEnabled(on);
}

void WaterEffect::Update() {
  const float dt = Time::deltaTime();
  // Without a mark the wave's own height stands in, so rising and sitting leave it in place.
  const float markY = MoNeo ? MoNeo->localPosition.y : height_;
  if (IsUp) {
    TimeUp += dt;
    if (TimeUp >= kRiseSeconds) {
      IsUp = false;
      TimeUp = kRiseSeconds;
      IsMove = true;
    }
    // The share of the remaining gap closed each frame grows with TimeUp and is 1 at 0.5 s, so the
    // rise ends exactly on the mark.
    SetHeight(height_ + (markY - height_) * std::min(1.0f, 2 * TimeUp));
  }
  if (IsMove) SetHeight(markY);
  if (IsMove2) {
    TimeDown += dt;
    SetHeight(height_ - kSinkSpeed * dt);
    // By now the wave has sunk about 40 units: 0.4 s at 100 a second.
    if (TimeDown >= kSinkSeconds) gameObject()->SetActive(false);
  }
  ShowSprites(height_ >= Floor);
  scroll_ += Velocity * dt;
  // One wrap spans three whole sine turns, so the crests do not jump here. At the default Velocity
  // a wrap takes 4.95 s and one sway 1.65 s.
  if (scroll_ >= kWrap) scroll_ -= kWrap;
  // The two crests sway against each other as the scroll runs.
  const float phase = scroll_ / kWrap * 6.2831853f * 3;
  if (ImageWave1) ImageWave1->transform()->localPosition.x = Sway * std::sin(phase);
  if (ImageWave2) ImageWave2->transform()->localPosition.x = -Sway * std::sin(phase);
}

}  // namespace twelve::watersort
