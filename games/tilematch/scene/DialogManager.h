// Makes the framework's dialogs on first use and keeps them: the level select, the pause dialog and the
// loading screen.
#pragma once

#include <functional>
#include <vector>

#include "games/common/scene/BaseController.h"

namespace twelve::tilematch {

class DialogLevels;
class DialogLoad;
class DialogPause;
class Popup;

class DialogManager : public BaseController {
 public:
  std::vector<Ref<Popup>> ListDialogs;
  Ref<GameObject> ParentDialog;
  std::function<DialogLevels*(GameObject*)> LevelsPrefab;
  std::function<DialogPause*(GameObject*)> PausePrefab;
  // The scene may give its own; the built-in loading panel otherwise.
  std::function<DialogLoad*(GameObject*)> LoadPrefab;

  DialogManager();

  DialogLevels* GetDialogLevels();
  DialogPause* GetDialogPause();
  DialogLoad* GetDialogLoad();
  void HideAllDialog();
  int GetNumberActiveDialog() const;

 private:
  template <class D>
  D* Make(Ref<D>& cache, const std::function<D*(GameObject*)>& prefab);
  Ref<DialogLevels> levels_;
  Ref<DialogPause> pause_;
  Ref<DialogLoad> load_;
};

}  // namespace twelve::tilematch
