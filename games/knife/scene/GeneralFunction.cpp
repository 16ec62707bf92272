#include "games/knife/scene/GeneralFunction.h"

#include <string>

#include "games/knife/scene/GameManager.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace twelve::knife {

Ref<GeneralFunction> GeneralFunction::intance;

void GeneralFunction::Awake() {
  if (GeneralFunction* live = intance.get(); live && live != this) {
    // A later opening: the kept object stays, and shows its apples on this scene's label.
    live->appleLbl = appleLbl;
    live->ShowApples(GameManager::Apple());
    Destroy(gameObject());
    return;
  }
  intance = this;
  if (gameObject()->parent()) gameObject()->transform()->SetParent(nullptr, true);
  DontDestroyOnLoad(gameObject());
  ShowApples(GameManager::Apple());
}

void GeneralFunction::OnDestroy() {
  if (intance.get() != this) return;
  intance = nullptr;
  // The kept object goes only when the app ends: the chosen knife's template (its sprite and clips) is
  // let go before the platform shuts its audio and textures down.
  GameManager::selectedKnifePrefab = {};
}

void GeneralFunction::ShowApples(int apples) {
  if (Text* t = appleLbl.get()) t->text = std::to_string(apples);
}

void GeneralFunction::Update() {
  if (!Input::GetKeyUp(KeyCode::Escape)) return;
  if (back_.Release(Time::timeAsDouble())) {
    Log::Info("Knife thrower: back pressed twice; quitting");
    AppLifecycle::RequestQuit();
  }
}

}  // namespace twelve::knife
