// Where colour and alpha tweens find the colour or alpha of an object. The drawing layers (or the app)
// register accessors; this layer knows none of their components. An accessor looks at an object and gives a
// channel bound to one of its components, or an empty channel when the object has none of its kind.
//   TweenTargets::RegisterColorAccessor([](GameObject* g) -> TweenChannel<Color> {
//     Ref<SpriteRenderer> r = g->GetComponent<SpriteRenderer>();
//     if (!r) return {};
//     return {[r] { return r ? r->color : Color(); }, [r](Color c) { if (r) r->color = c; }};
//   });
// Channels should hold handles (Ref), so a component destroyed mid-tween is never touched.
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/TweenChannel.h"

namespace twelve {

class GameObject;

class TweenTargets {
 public:
  using ColorAccessor = std::function<TweenChannel<Color>(GameObject*)>;
  using AlphaAccessor = std::function<TweenChannel<float>(GameObject*)>;

  // Registrations last for the whole run (Engine::Reset keeps them); earlier ones are asked first.
  // Each returns an id for Unregister.
  static int RegisterColorAccessor(ColorAccessor accessor);
  static int RegisterAlphaAccessor(AlphaAccessor accessor);
  static void Unregister(int id);

  // The first registered accessor that knows the object; empty when none does.
  static TweenChannel<Color> ColorOf(GameObject* object);
  // An alpha accessor's channel, or else the alpha of ColorOf.
  static TweenChannel<float> AlphaOf(GameObject* object);
};

}  // namespace twelve
