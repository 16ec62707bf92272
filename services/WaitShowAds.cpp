// The break countdown overlay (see WaitShowAds.h).
#include "services/WaitShowAds.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/AlphaFade.h"
#include "services/PluginController.h"

namespace twelve {

// Runs the countdown before an interstitial. Show activates the object, loads TimeCount and fades
// in; Update counts down and calls Hide; when the fade-out ends, DoneHide deactivates the object
// and calls PluginController::ShowAds. Fades name their completion step as a string, so those
// names must match the ones registered in DeclareOperations.
Ref<WaitShowAds> WaitShowAds::Instance;

void WaitShowAds::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &WaitShowAds::ChangeAlpha);
  ops.Add("DoneShow", &WaitShowAds::DoneShow);
  ops.Add("DoneHide", &WaitShowAds::DoneHide);
}

void WaitShowAds::Awake() {
  if (!Instance) Instance = this;
  gameObject()->SetActive(false);
}

void WaitShowAds::Show() {
  if (!PluginController::Instance || !PluginController::Instance->HaveShowInter) return;
  gameObject()->SetActive(true);
  TimeCount = TimeShowAds;
  ShowSecondsLeft();
  FadeTo(Group ? Group->alpha : 0, 1, "DoneShow");
}

void WaitShowAds::Update() {
  // This return makes Hide run once per countdown: TimeCount stays at or below zero until the next
  // Show.
  if (TimeCount <= 0) return;
  TimeCount -= Time::deltaTime();
  ShowSecondsLeft();
  if (TimeCount <= 0) Hide();
}

void WaitShowAds::Hide() {
  ChangeAlpha(1);
  FadeTo(1, 0, "DoneHide");
}

void WaitShowAds::FadeTo(float from, float to, const char* completeOp) {
  FadeAlpha(fade_, gameObject(), gameObject(), from, to, TimeShowPopup, completeOp);
}

void WaitShowAds::ChangeAlpha(float value) {
  if (Group) Group->alpha = value;
}

void WaitShowAds::DoneHide() {
  gameObject()->SetActive(false);
  if (PluginController::Instance) PluginController::Instance->ShowAds();
}

void WaitShowAds::ShowSecondsLeft() {
  // Rounding up shows 3 for 2.4 seconds left; the clamp keeps a last-frame overshoot from giving a
  // negative number.
  if (CountdownText) CountdownText->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, TimeCount))));
}

}  // namespace twelve
