#include "games/hockey/scene/PauseHockey.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AlphaFade.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"

namespace twelve::hockey {

void PauseHockey::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &PauseHockey::ChangeAlpha);
  ops.Add("DoneShow", &PauseHockey::DoneShow);
  ops.Add("DoneHide", &PauseHockey::DoneHide);
}

void PauseHockey::Show() {
  gameObject()->SetActive(true);
  if (Che) Che->SetActive(false);
  ChangeAlpha(0);
  FadeAlpha(fade_, gameObject(), gameObject(), 0, 1, kFadeSeconds, "DoneShow");
}

void PauseHockey::Hide(int typeHide) {
  if (Che) Che->SetActive(true);
  TypeHide = typeHide;
  ChangeAlpha(1);
  FadeAlpha(fade_, gameObject(), gameObject(), 1, 0, kFadeSeconds, "DoneHide");
}

void PauseHockey::ChangeAlpha(float value) {
  if (Group) Group->alpha = value;
}

void PauseHockey::DoneHide() {
  if (Che) Che->SetActive(false);
  gameObject()->SetActive(false);
  if (TypeHide == 2) {
    if (PluginController::Instance) PluginController::Instance->ShowAdsBreak();
    ShellHooks::GoHome(false);
  } else if (TypeHide == 1) {
    ShellHooks::LoadScene("Hockey", false);
    if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
  }
}

}  // namespace twelve::hockey
