#include "games/common/scene/PopupFade.h"

#include "platform/tween/Motions.h"

namespace twelve {

void PopupFade::Show(GameObject* root, float delay) {
  if (!root) return;
  root->SetActive(true);
  Motions::StopAll(root);
  if (GameObject* che = Che.get()) che->SetActive(false);
  Ref<CanvasGroup> group = Group;
  if (CanvasGroup* g = group.get()) g->alpha = 0;
  Motions::Number(0, 1, kSeconds, [group](float v) {
    if (CanvasGroup* g = group.get()) g->alpha = v;
  }).After(delay).Eased(EaseKind::Linear).OwnedBy(root);
}

void PopupFade::Hide(GameObject* root, std::function<void()> done) {
  if (!root || !root->activeSelf()) return;
  Motions::StopAll(root);
  Ref<GameObject> che = Che, self(root);
  if (GameObject* c = che.get()) c->SetActive(true);
  Ref<CanvasGroup> group = Group;
  float from = group.get() ? group.get()->alpha : 1;
  Motions::Number(from, 0, kSeconds, [group](float v) {
    if (CanvasGroup* g = group.get()) g->alpha = v;
  }).Eased(EaseKind::Linear).OwnedBy(root).WhenDone([che, self, done = std::move(done)] {
    if (GameObject* c = che.get()) c->SetActive(false);
    if (GameObject* r = self.get()) r->SetActive(false);
    if (done) done();
  });
}

}  // namespace twelve
