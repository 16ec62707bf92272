// Makes the framework's dialogs on first use and keeps them: the level select and the pause dialog.
#pragma once

#include <functional>
#include <vector>

#include "games/common/scene/BaseController.h"

namespace twelve::tilematch {

class DialogLevels;
class DialogPause;
class Popup;

class DialogManager : public BaseController {
 public:
  std::vector<Ref<Popup>> ListDialogs;
  Ref<GameObject> ParentDialog;
  std::function<DialogLevels*(GameObject*)> LevelsPrefab;
  std::function<DialogPause*(GameObject*)> PausePrefab;

  DialogLevels* GetDialogLevels();
  DialogPause* GetDialogPause();
  void HideAllDialog();
  int GetNumberActiveDialog() const;

 private:
  template <class D>
  D* Make(Ref<D>& cache, const std::function<D*(GameObject*)>& prefab);
  Ref<DialogLevels> levels_;
  Ref<DialogPause> pause_;
};

}  // namespace twelve::tilematch
