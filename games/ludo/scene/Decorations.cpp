/*
 * Animates and fits scene decoration through each object's own transform. FullScreenSprite works
 * once at Start, Pulse rewrites its scale each frame, and ScreenOrnament counts down to a jump or
 * spin made of tweens.
 */
#include "games/ludo/scene/Decorations.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::ludo {

void FullScreenSprite::Start() {
  auto* r = GetComponent<SpriteRenderer>();
  Camera* cam = Camera::main();
  if (!r || !r->sprite || !cam) return;
  transform()->localScale = {1, 1, 1};
  float ppu = r->sprite->pixelsPerUnit();
  Vec2 size = r->sprite->size() * (1 / (ppu > 0 ? ppu : 100));
  float viewH = 2 * cam->orthographicSize, viewW = viewH * cam->aspect();
  if (size.x <= 0 || size.y <= 0) return;
  // The larger ratio covers both directions: a 6 by 10 view and a 4 by 8 sprite give 1.5 and 1.25,
  // so 1.5 is used and the extra height runs off the screen.
  float k = std::max(viewW / size.x, viewH / size.y);
  transform()->localScale = {k, k, 1};
}

void Pulse::Update() {
  t_ += Time::deltaTime();
  // The defaults swing the scale between 0.85 and 1.15, replacing any scale set on the object.
  float s = 1 + Amount * std::sin(t_ * Rate);
  transform()->localScale = {s, s, 1};
}

}  // namespace twelve::ludo

#include "platform/core/Random.h"
#include "platform/tween/Motions.h"

namespace twelve::ludo {

void ScreenOrnament::Start() {
  // The limits 6 and 12 are floors: smaller settings are raised, larger ones kept.
  minSeconds = std::max(minSeconds, 6.0f);
  maxSeconds = std::max(maxSeconds, 12.0f);
  // The first wait is the longest one, not a random one.
  delayTime = maxSeconds;
}

void ScreenOrnament::Update() {
  timer += Time::deltaTime();
  if (timer < delayTime) return;
  delayTime = Random::Range(minSeconds, maxSeconds);
  if (static_cast<int>(delayTime) % 2 == 1)
    Jump();
  else
    Spin();
  timer = 0;
}

void ScreenOrnament::Jump() {
  ++jumps;
  Transform* t = transform();
  Motions::StopAll(gameObject());
  Vec3 home = t->localPosition;
  Ref<GameObject> self(gameObject());
  // The drop back is started from the callback, which checks the reference because the object may
  // be destroyed during the rise.
  Motions::MoveLocal(t, home + Vec3{0, 40, 0}, 0.2f).Eased(EaseKind::OutQuad).WhenDone([self, home] {
    if (GameObject* g = self.get()) Motions::MoveLocal(g->transform(), home, 0.25f).Eased(EaseKind::OutBounce);
  });
}

void ScreenOrnament::Spin() {
  ++spins;
  Motions::StopAll(gameObject());
  // Straightened first, so a spin that was cut short cannot leave a tilt in the next full turn.
  transform()->localEulerAngles = {};
  Motions::RotateLocal(transform(), 360, 0.6f).Offset().Eased(EaseKind::InOutQuad);
}

}  // namespace twelve::ludo
