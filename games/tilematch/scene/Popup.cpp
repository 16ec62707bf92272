// The popup framework (see Popup.h).
#include "games/tilematch/scene/Popup.h"

#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"

namespace twelve::tilematch {

// Either part may be null and is then skipped, so a caller can open just the backdrop or just the
// panel. Tweens already running on each object are stopped first; otherwise an opening cut short
// by another would leave two tweens writing the same colour or scale.
void OpenPanel(GameObject* panel, Image* backdrop, Color blurColor, float fromScale, EaseKind ease, float seconds) {
  if (backdrop) {
    Ref<Image> b(backdrop);
    Motions::StopAll(backdrop->gameObject());
    backdrop->color = Color(blurColor.r, blurColor.g, blurColor.b, 0);
    Motions::Fade([b] { return b ? b->color : Color(); },
                  [b](Color c) {
                    if (b) b->color = c;
                  },
                  blurColor.a, seconds)
        .RealTime()
        .OwnedBy(backdrop->gameObject());
  }
  if (panel) {
    Motions::StopAll(panel);
    panel->transform()->localScale = {fromScale, fromScale, 1};
    Motions::Scale(panel->transform(), 1.0f, seconds).Eased(ease).RealTime();
  }
}

void Popup::Awake() {
  // The colour is taken once, because Show sets the backdrop's alpha to 0 and a later reading
  // would make 0 the fade's target.
  if (!tookColour_ && BackgroundBlur) _blurColor = BackgroundBlur->color;
  tookColour_ = true;
}

bool Popup::IsShown() const { return gameObject()->activeSelf(); }

void Popup::Show() {
  transform()->SetAsLastSibling();
  gameObject()->SetActive(true);
  if (BackgroundBlur) BackgroundBlur->color = Color(_blurColor.r, _blurColor.g, _blurColor.b, 0);
  if (Panel) Panel->transform()->localScale = {kFromScale, kFromScale, 1};
  ShowEffect();
  OnLoadComplete();
}

void Popup::ShowEffect() {
  // The panel is passed as null because TweenGroup grows it, which lets a subclass change that
  // part alone.
  OpenPanel(nullptr, BackgroundBlur.get(), _blurColor, kFromScale, EaseKind::OutBack, _timeOpen);
  TweenGroup(0);
  Ref<Popup> self(this);
  // This tween has no setter and moves nothing: it is a 0.2-second timer that calls OnShowComplete
  // when the opening ends.
  Motions::Number(0, 1, _timeOpen, nullptr).RealTime().OwnedBy(gameObject()).WhenDone([self] {
    if (self) self->OnShowComplete();
  });
}

void Popup::TweenGroup(float delayTime) {
  if (!Panel) return;
  Motions::StopAll(Panel.get());
  Panel->transform()->localScale = {kFromScale, kFromScale, 1};
  Motions::Scale(Panel->transform(), 1.0f, _timeOpen).After(delayTime).Eased(EaseKind::OutBack).RealTime();
}

void Popup::Hide() { gameObject()->SetActive(false); }

}  // namespace twelve::tilematch
