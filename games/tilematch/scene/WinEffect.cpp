// The win burst (see WinEffect.h).
#include "games/tilematch/scene/WinEffect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace twelve::tilematch {

void WinEffect::OnEnable() {
  // Every enabling creates a fresh set of stars, which destroy themselves when faded. A count of 0
  // skips the loop, so the division by count is not reached.
  for (int i = 0; i < count; ++i) {
    GameObject* go = UI::CreateObject("Star", gameObject());
    Image* image = go->AddComponent<Image>();
    image->sprite = star;
    image->raycastTarget = false;
    const float size = Random::Range(28.0f, 56.0f);
    UI::RectOf(go)->sizeDelta = {size, size};
    // Each star gets its own slice of the circle plus a jitter of up to 0.6 slice. With 18 stars a
    // slice is 20 degrees and the jitter at most 12, so neighbours stay at least 8 apart.
    const float angle = 6.2831853f * (i + Random::Range(0.0f, 0.6f)) / count;
    const float reach = distance * Random::Range(0.6f, 1.0f);
    // The callbacks run later and test these references, since the star may be gone by then.
    Ref<Image> img(image);
    Ref<GameObject> self(go);
    Motions::MoveLocal(go->transform(), {std::cos(angle) * reach, std::sin(angle) * reach, 0}, seconds)
        .Eased(EaseKind::OutCubic);
    Motions::RotateLocal(go->transform(), Random::Range(-180.0f, 180.0f), seconds);
    // The fade waits for half the flight and lasts the other half, so with 0.9 seconds it starts
    // at 0.45 and ends with the movement.
    Motions::Fade([img] { return img ? img->color : Color(); },
                  [img](Color c) {
                    if (img) img->color = c;
                  },
                  0, seconds * 0.5f)
        .After(seconds * 0.5f)
        .OwnedBy(go)
        .WhenDone([self] {
          if (self) Destroy(self.get());
        });
  }
}

}  // namespace twelve::tilematch
