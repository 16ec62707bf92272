// The dialog registry (see DialogManager.h).
#include "games/tilematch/scene/DialogManager.h"

#include "games/tilematch/scene/DialogLevels.h"
#include "games/tilematch/scene/DialogLoad.h"
#include "games/tilematch/scene/DialogPause.h"

namespace twelve::tilematch {

// Builds a dialog the first time its getter is called, then returns the cached one. Each new
// dialog also joins ListDialogs, which HideAllDialog and the active count walk. It is handed over
// inactive, so the caller has to show it.
template <class D>
D* DialogManager::Make(Ref<D>& cache, const std::function<D*(GameObject*)>& prefab) {
  if (!cache && prefab) {
    D* dialog = prefab(ParentDialog ? ParentDialog.get() : gameObject());
    if (dialog) {
      dialog->gameObject()->SetActive(false);
      ListDialogs.push_back(dialog);
      cache = dialog;
    }
  }
  return cache.get();
}

// Only the loading screen has a default builder; the other two getters return null until their
// prefab is set.
DialogManager::DialogManager() : LoadPrefab(DialogLoad::Build) {}

DialogLevels* DialogManager::GetDialogLevels() { return Make(levels_, LevelsPrefab); }
DialogPause* DialogManager::GetDialogPause() { return Make(pause_, PausePrefab); }
DialogLoad* DialogManager::GetDialogLoad() { return Make(load_, LoadPrefab); }

void DialogManager::HideAllDialog() {
  for (const Ref<Popup>& d : ListDialogs)
    if (d && d->IsShown()) d->Hide();
}

int DialogManager::GetNumberActiveDialog() const {
  int n = 0;
  for (const Ref<Popup>& d : ListDialogs) n += d && d->IsShown() ? 1 : 0;
  return n;
}

}  // namespace twelve::tilematch
