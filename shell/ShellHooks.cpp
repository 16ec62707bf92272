// The shell's hooks for games, with the fallbacks for a scene opened without the home screen.
#include "shell/ShellHooks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/Controller.h"
#include "shell/GameScenes.h"
#include "shell/HomeScene.h"
#include "shell/SettingController.h"
#include "shell/ShellServices.h"

namespace twelve::ShellHooks {

void LoadScene(const std::string& name, bool isShowAds) {
  if (Controller* c = Controller::Instance.get()) {
    c->LoadScene(name, isShowAds);
    return;
  }
  Log::Info("No scene controller (the scene was opened on its own); loading " + name + " directly");
  SceneManager::LoadScene(name);
}

void GoHome(bool isShowAds) { LoadScene(kHomeScene, isShowAds); }

void ShowSetting() {
  if (!SettingController::Instance) {
    // Goes with the open scene; the home screen brings the persistent popup once it is loaded.
    HomeScene::BuildSettingsPopup(GameObject::Create("SettingsOnItsOwn"));
  }
  if (SettingController* s = SettingController::Instance.get()) s->ShowSetting();
}

void SendGameStart(const std::string& eventName) { ShellServices::Get().LogEvent(eventName); }

}  // namespace twelve::ShellHooks
