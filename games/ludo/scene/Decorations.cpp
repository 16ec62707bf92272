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
  float k = std::max(viewW / size.x, viewH / size.y);
  transform()->localScale = {k, k, 1};
}

void Pulse::Update() {
  t_ += Time::deltaTime();
  float s = 1 + Amount * std::sin(t_ * Rate);
  transform()->localScale = {s, s, 1};
}

}  // namespace twelve::ludo
