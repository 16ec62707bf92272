// The review prompt (see PopupReview.h).
#include "services/PopupReview.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AlphaFade.h"

namespace twelve {

Ref<PopupReview> PopupReview::Instance;

namespace {
constexpr float kFadeTime = 0.3f;
}  // namespace

void PopupReview::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &PopupReview::ChangeAlpha);
  ops.Add("DoneShow", &PopupReview::DoneShow);
  ops.Add("DoneHide", &PopupReview::DoneHide);
}

void PopupReview::Awake() {
  if (!Instance) Instance = this;
}

void PopupReview::Start() { CountBack = Prefs::GetInt("CountBack", 0); }

void PopupReview::ShowRate() {
  if (Prefs::GetInt("RateApp", 0) == 1) return;
  // Stored before the store answers, so a failed or slow flow is never asked for again.
  Prefs::SetInt("RateApp", 1);
  StartCoroutine(ReviewFlow());
}

Routine PopupReview::ReviewFlow() {
  // The review client is looked up at each step, so a service swapped in meanwhile is never left dangling.
  auto request = Sdk::Review().RequestReviewFlow();
  co_await request;
  if (!request->error.empty()) co_return;
  _playReviewInfo = request->info;
  auto launch = Sdk::Review().LaunchReviewFlow(*_playReviewInfo);
  co_await launch;
  _playReviewInfo.reset();
}

void PopupReview::FadeTo(float from, float to, const char* completeOp) {
  if (Group) FadeAlpha(fade_, Group->gameObject(), gameObject(), from, to, kFadeTime, completeOp);
}

void PopupReview::Show() {
  if (!Group) return;
  Group->gameObject()->SetActive(true);
  ChangeAlpha(0);
  FadeTo(0, 1, "DoneShow");
}

void PopupReview::Hide(int typeHide) {
  if (Che) Che->SetActive(true);
  TypeHide = typeHide;
  ChangeAlpha(1);
  FadeTo(1, 0, "DoneHide");
}

void PopupReview::ChangeAlpha(float value) {
  if (Group) Group->alpha = value;
}

void PopupReview::DoneHide() {
  if (Che) Che->SetActive(false);
  if (Group) Group->gameObject()->SetActive(false);
  if (TypeHide != 0) ShowRate();
}

}  // namespace twelve
