// The stage switcher (see ScreenManager.h).
#include "games/tilematch/scene/ScreenManager.h"

#include "games/tilematch/scene/DialogLoad.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/GameMorvix.h"
#include "platform/core/Log.h"

namespace twelve::tilematch {

void ScreenManager::AddStage(const std::string& name, StageController* stage) {
  if (!stage) return;
  stages_[name] = stage;
  // The first stage keeps whatever active state it has. Registering again under the open name
  // hides nothing, so the replacement stays as it was.
  if (current_.empty())
    current_ = name;
  else if (name != current_)
    stage->gameObject()->SetActive(false);
}

void ScreenManager::ShowStage(const std::string& name) {
  auto it = stages_.find(name);
  if (it == stages_.end() || !it->second) {
    Log::Warning(Log::Cat("no stage \"", name, "\" to show"));
    return;
  }
  if (name == current_) return;
  DialogLoad* loading = GameMorvix::DialogManager ? GameMorvix::DialogManager->GetDialogLoad() : nullptr;
  if (!loading) {
    Switch(name);
    return;
  }
  Ref<ScreenManager> self(this);
  Ref<DialogLoad> dialog(loading);
  // The switch runs when the loading screen calls back, and either object may be gone by then, so
  // both are held by handles and tested.
  loading->Show([self, dialog, name] {
    if (self) self->Switch(name);
    if (dialog) dialog->Hide();
  });
}

void ScreenManager::Switch(const std::string& name) {
  auto next = stages_.find(name);
  // Checked again because things may change while the loading screen comes up: after two requests
  // for one stage, the second finds it already open and stops here.
  if (next == stages_.end() || !next->second || name == current_) return;
  auto open = stages_.find(current_);
  if (open != stages_.end() && open->second) {
    open->second->OnStageClose();
    open->second->gameObject()->SetActive(false);
  }
  // Set before OnStageOpen so that a stage asking for CurrentStage while opening gets its own
  // name.
  current_ = name;
  next->second->gameObject()->SetActive(true);
  next->second->OnStageOpen();
}

}  // namespace twelve::tilematch
