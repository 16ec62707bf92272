/*
 * Runs one scale-and-fade flourish: Play resets the clock and shows the object at FromScale, then
 * Update advances it each frame until Seconds have passed, with SetAlpha driving whichever target
 * is set.
 */
#include "games/dicemerge/scene/GrowFade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve::dicemerge {

void GrowFade::SetAlpha(float a) {
  if (SpriteRenderer* s = Sprite.get()) {
    s->color.a = a;
    s->SetEnabled(a > 0);
  }
  if (Graphic* g = Ui.get()) {
    g->color.a = a;
    g->SetEnabled(a > 0);
  }
}

void GrowFade::Play() {
  elapsed_ = 0;
  playing_ = true;
  transform()->localScale = {FromScale, FromScale, 1};
  SetAlpha(1);
}

void GrowFade::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  float t = Seconds > 0 ? std::clamp(elapsed_ / Seconds, 0.0f, 1.0f) : 1;
  // Fast at first, settling: an out-quad growth with a fade over the second half.
  float e = 1 - (1 - t) * (1 - t);
  float s = FromScale + (ToScale - FromScale) * e;
  transform()->localScale = {s, s, 1};
  // At t = 0.75 alpha is 0.5; at t = 1 it is 0, which also disables the target.
  SetAlpha(t < 0.5f ? 1 : 1 - (t - 0.5f) * 2);
  if (t >= 1) playing_ = false;
}

}  // namespace twelve::dicemerge
