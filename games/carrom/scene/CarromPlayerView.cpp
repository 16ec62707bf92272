// The slider keeps taking no touches while it is hidden, so only the side to shoot can place its striker.
#include "games/carrom/scene/CarromPlayerView.h"

#include <algorithm>
#include <string>

#include "games/carrom/rules/CarromPlayer.h"
#include "games/carrom/scene/CarromTable.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace twelve::carrom {

// A tween is given its update and completion steps by name, so the strings passed in FadeTo must
// match the ones registered here.
void CarromPlayerView::DeclareOperations(OperationTable& ops) {
  ops.Add<CarromPlayerView>("ChangeAlpha", &CarromPlayerView::ChangeAlpha);
  ops.Add<CarromPlayerView>("DoneHide", &CarromPlayerView::DoneHide);
}

void CarromPlayerView::Awake() {
  Slider* s = SliderControl.get();
  if (!s) return;
  Ref<CarromPlayerView> self(this);
  // Each listener captures a Ref instead of this and fetches the panel and table anew, so an event
  // is dropped when either is gone.
  s->onValueChanged.AddListener([self](float v) {
    CarromPlayerView* p = self.get();
    if (CarromTable* t = p ? p->Table.get() : nullptr) t->Game().ChangeSlider(p->Side, v);
  });
  s->onPress.AddListener([self] {
    CarromPlayerView* p = self.get();
    if (CarromTable* t = p ? p->Table.get() : nullptr) t->Game().OnSliderPointDown();
  });
  s->onRelease.AddListener([self] {
    CarromPlayerView* p = self.get();
    CarromTable* t = p ? p->Table.get() : nullptr;
    if (t && p->SliderControl) t->Game().OnSliderPointUp(p->SliderControl->value());
  });
}

void CarromPlayerView::Show(const CarromPlayer& player) {
  if (Text* t = TextName.get()) t->text = player.TextName;
  if (Text* t = TextBall.get()) t->text = std::to_string(player.countBall);
  if (Text* t = TextBallKey.get()) t->text = std::to_string(player.ballRed);
  // A life shows while its index is below HP: with HP 2, hearts 0 and 1 are on and heart 2 is off.
  for (int i = 0; i < static_cast<int>(LifeObject.size()); ++i)
    if (GameObject* life = LifeObject[i].get()) life->SetActive(i < player.HP);
}

void CarromPlayerView::SetTurn(bool isPlay) {
  if (!isPlay) {
    HideSlider();
    return;
  }
  if (Slider* s = SliderControl.get()) s->SetValue(0.5f);
  ShowSlider();
}

void CarromPlayerView::FadeTo(float target, float seconds, const char* done) {
  // A fade still running would go on writing its own alpha against the new one, so it is stopped
  // first. The new fade then starts from the current SliderAlpha.
  TableTween::Stop(gameObject());
  if (seconds <= 0) {
    ChangeAlpha(target);
    return;
  }
  TweenOptions options = TweenOptions().Set("from", SliderAlpha).Set("to", target).Set("duration", seconds)
                             .Set("ease", "linear").Set("updateOp", "ChangeAlpha");
  if (done) options.Set("completeOp", done);
  TableTween::Run(gameObject(), TableTween::Kind::Value, options);
}

void CarromPlayerView::ShowSlider() {
  Slider* s = SliderControl.get();
  if (!s) return;
  s->gameObject()->SetActive(true);
  s->interactable = true;
  // The time shrinks with the distance left, so the speed stays the same: from alpha 0.4 the fade
  // in takes 0.6 * 0.3 = 0.18 s.
  FadeTo(1, (1 - SliderAlpha) * kFadeSeconds, nullptr);
}

void CarromPlayerView::HideSlider() {
  Slider* s = SliderControl.get();
  if (!s || !s->gameObject()->activeInHierarchy()) return;
  // Touches are refused from the start of the fade out, not from its end.
  s->interactable = false;
  FadeTo(0, SliderAlpha * kFadeSeconds, "DoneHide");
}

void CarromPlayerView::ChangeAlpha(float value) {
  SliderAlpha = value;
  if (CanvasGroup* g = SliderGroup.get()) g->alpha = value;
  Slider* s = SliderControl.get();
  if (!s) return;
  float v = std::clamp(value, 0.0f, 1.0f);
  RectTransform* rt = UI::RectOf(s->gameObject());
  // The slide direction hangs on the object's name, which the scene builder sets. Player1's slider
  // rises from y -400 at alpha 0 to 0 at alpha 1, passing -200 at 0.5; the other comes down from
  // 400 to 0.
  if (gameObject()->name == "Player1")
    rt->anchoredPosition = {kSliderX, kSlideDistance * v - kSlideDistance};
  else
    rt->anchoredPosition = {-kSliderX, kSlideDistance - kSlideDistance * v};
}

}  // namespace twelve::carrom
