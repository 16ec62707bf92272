// UI sprite bursts (see BurstEffect.h).
#include "games/common/scene/BurstEffect.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"

namespace twelve::common {

// Emits bursts of child sprites that fly outward, shrink, fade and then destroy themselves. Play
// clears earlier pieces and resets the counters; Update then runs wait_ down and calls Emit for
// each burst that is due. Unless Stop ends it sooner, playing_ stays true until no burst is left
// to emit and no live piece remains, so it covers the flight time too.
void BurstEffect::Play() {
  Stop();
  playing_ = true;
  left_ = bursts;
  wait_ = 0;
}

void BurstEffect::Stop() {
  playing_ = false;
  left_ = 0;
  for (auto& child : gameObject()->children())
    if (!child->IsDestroyPending()) Destroy(child.get());
}

int BurstEffect::PieceCount() const {
  int n = 0;
  // A child awaiting destruction can still be in the list; counting it would delay the end of
  // playing_.
  for (auto& child : gameObject()->children())
    if (!child->IsDestroyPending()) ++n;
  return n;
}

void BurstEffect::Update() {
  if (!playing_) return;
  wait_ -= Time::deltaTime();
  // A long frame can owe several bursts. With interval 0.35 and wait_ at -0.4, two are emitted and
  // wait_ ends at 0.3, so the overshoot carries into the next delay.
  while (left_ > 0 && wait_ <= 0) {
    Vec2 centre;
    // The first burst, when left_ still equals bursts, is not scattered.
    if (left_ != bursts && scatter > 0) centre = {rng_.Range(-scatter, scatter), rng_.Range(-scatter, scatter)};
    Emit(centre);
    --left_;
    wait_ += interval;
  }
  if (left_ == 0 && PieceCount() == 0) playing_ = false;
}

void BurstEffect::Emit(Vec2 centre) {
  for (int i = 0; i < count; ++i) {
    GameObject* piece = UI::CreateObject("Piece", gameObject());
    RectTransform* rt = UI::RectOf(piece);
    const float scale = rng_.Range(0.6f, 1.2f);
    rt->sizeDelta = {size * scale, size * scale};
    // Through the local position, which the move below starts from at once.
    rt->localPosition = {centre.x, centre.y, 0};
    rt->SetLocalRotation(rng_.Range(0.0f, 360.0f));
    Image* image = piece->AddComponent<Image>();
    image->sprite = sprite ? sprite : Style::CircleSprite();
    image->color = colors[rng_.Range(0, 2)];
    image->raycastTarget = false;
    // Each piece gets its own sector, about 25.7 degrees for 14 pieces. The jitter covers at most
    // 0.8 of it, so neighbours cannot overlap in direction.
    const float angle = (i + rng_.Range(0.0f, 0.8f)) * 2 * std::numbers::pi_v<float> / count;
    const float reach = distance * rng_.Range(0.55f, 1.0f);
    const float seconds = duration * rng_.Range(0.75f, 1.0f);
    Motions::MoveLocal(rt, Vec3(centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach, 0), seconds)
        .Eased(EaseKind::OutCubic);
    Motions::Scale(rt, 0.2f, seconds).Eased(EaseKind::InQuad);
    Ref<Image> ref(image);
    // The fade lasts as long as the move and the shrink, so destroying the piece when it ends cuts
    // neither short.
    Motions::Fade([ref] { return ref ? ref->color : Color(); },
                  [ref](Color c) {
                    if (ref) ref->color = c;
                  },
                  0, seconds)
        .Eased(EaseKind::InQuad)
        .OwnedBy(piece)
        .WhenDone([piece] { Destroy(piece); });
  }
}

}  // namespace twelve::common
