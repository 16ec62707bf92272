/*
 * Fades a popup's canvas group in and out and switches its root object on and off around the fade.
 * Show activates the root and raises the alpha; Hide lowers it, then deactivates the root and
 * calls the callback. Both first stop the root's running motions, so two fades never write the
 * alpha together.
 */
#include "games/common/scene/PopupFade.h"

#include <utility>

#include "platform/tween/Motions.h"

namespace twelve {

void PopupFade::Show(GameObject* root, float delay) {
  if (!root) return;
  root->SetActive(true);
  Motions::StopAll(root);
  if (GameObject* che = Che.get()) che->SetActive(false);
  SetAlpha(0);
  // The motion outlives this call, so it captures a copy of the refs instead of `this`.
  PopupFade fade = *this;
  Motions::Number(0, 1, kSeconds, [fade](float v) { fade.SetAlpha(v); })
      .After(delay)
      .Eased(EaseKind::Linear)
      .OwnedBy(root);
}

void PopupFade::Hide(GameObject* root, std::function<void()> done) {
  if (!root || !root->activeSelf()) return;
  Motions::StopAll(root);
  if (GameObject* c = Che.get()) c->SetActive(true);
  PopupFade fade = *this;
  Ref<GameObject> self(root);
  // Hiding halfway through a fade-in, say at 0.4, starts from 0.4 instead of jumping to full.
  float from = Group.get() ? Group.get()->alpha : 1;
  Motions::Number(from, 0, kSeconds, [fade](float v) { fade.SetAlpha(v); })
      .Eased(EaseKind::Linear)
      .OwnedBy(root)
      .WhenDone([fade, self, done = std::move(done)] {
        // The root is hidden before `done` runs, so a callback that shows the popup again is not
        // undone.
        fade.Hidden(self.get());
        if (done) done();
      });
}

void PopupFade::SetAlpha(float value) const {
  if (CanvasGroup* g = Group.get()) g->alpha = value;
}

void PopupFade::Hidden(GameObject* root) const {
  if (GameObject* c = Che.get()) c->SetActive(false);
  if (root) root->SetActive(false);
}

}  // namespace twelve
