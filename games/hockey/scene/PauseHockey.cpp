/*
 * Fades the pause popup and acts on the choice only afterwards: Hide stores it in TypeHide, the
 * fade runs, then DoneHide hides the popup and leaves or reloads the scene. Resume, 0, matches
 * neither branch.
 */
#include "games/hockey/scene/PauseHockey.h"

#include "games/common/scene/PopupFade.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"

namespace twelve::hockey {

void PauseHockey::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &PauseHockey::ChangeAlpha);
  ops.Add("DoneShow", &PauseHockey::DoneShow);
  ops.Add("DoneHide", &PauseHockey::DoneHide);
}

void PauseHockey::Show() {
  PopupFade{Group, Che}.Show(gameObject());
}

void PauseHockey::Hide(int typeHide) {
  TypeHide = typeHide;
  ChangeAlpha(1);
  // The fade may outlast the popup, so the callback tests this reference before using it.
  Ref<PauseHockey> self(this);
  PopupFade{Group, Che}.Hide(gameObject(), [self] {
    if (self) self->DoneHide();
  });
}

void PauseHockey::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void PauseHockey::DoneHide() {
  PopupFade{Group, Che}.Hidden(gameObject());
  if (TypeHide == 2) {
    if (PluginController::Instance) PluginController::Instance->ShowAdsBreak();
    ShellHooks::GoHome(false);
  } else if (TypeHide == 1) {
    ShellHooks::LoadScene("Hockey", false);
    if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
  }
}

}  // namespace twelve::hockey
