// Scene switching behind the fade curtain, and the bookkeeping of a return to the home screen.
#include "shell/Controller.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/GameScenes.h"
#include "shell/HomeController.h"
#include "shell/ShellServices.h"

namespace twelve {

Ref<Controller> Controller::Instance;

void Controller::Awake() {
  if (Instance) {
    // Every load of "Home" brings a copy of the whole controller tree. Its components have run their
    // creation steps (the sound and vibration flags are read again there); the copy then goes.
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void Controller::LoadScene(const std::string& name, bool IsShowAds) {
  ShellServices& services = ShellServices::Get();
  // 1. The game being opened, for the play-time list (also on a reload of the open game).
  int gameId = GameIdOfScene(name);
  if (gameId >= 0) services.SetLastGame(gameId);

  // 2. A return home is counted; a game hides the home screen at once.
  if (name == kHomeScene) {
    ReturnHomeBookkeeping(IsShowAds);
  } else if (CanvasHome) {
    CanvasHome->SetActive(false);
  }

  // 3. The banner shows in every game, and on the home screen when remote configuration says so.
  if (name != kHomeScene || services.HomeBanner() != 0) {
    services.ShowBanner();
    Log::Info("show banner");
  } else {
    services.HideBanner();
    Log::Info("hide banner");
  }
  Log::Info("name scene = " + name);

  // 4. The switch. While a load is under way the curtain is already closed: the latest name is loaded
  // as soon as that load is done. Otherwise the fade-in (re)starts toward the new name, and a fade-out
  // in progress is called off so that it cannot end the new switch before its load.
  NameScene = name;
  IsChangeScene = true;
  if (loading_) {
    requestedWhileLoading_ = true;
  } else {
    IsShow = true;
    IsHide = false;
    TimePlus = 0;
  }
  if (SceneTrans) SceneTrans->gameObject()->SetActive(true);
  if (Che) Che->SetActive(true);
}

void Controller::ReturnHomeBookkeeping(bool isShowAds) {
  ShellServices& services = ShellServices::Get();
  services.SaveAnalytic();
  int count = services.RaiseCountBack();
  if (count == 3) {
    services.RequestAuthNoti();
  } else if (count == 10 || count == 30) {
    if (Prefs::GetInt("RateApp", 0) == 0) services.ShowRate();
  } else if (services.AdsBackHome() == 1 && isShowAds) {
    services.ShowAdsBreak();
  }
}

void Controller::Update() {
  if (!IsChangeScene) {
    // Idle: the home screen shows exactly while "Home" is open, whichever way it was opened (a game
    // may load a scene directly, without the curtain).
    ShowHomeFor(SceneManager::GetActiveScene().name());
    return;
  }
  float dt = Time::deltaTime();
  if (IsShow) {
    TimePlus += dt;
    if (TimePlus >= TimeShow) {
      IsShow = false;
      if (SceneTrans) SceneTrans->alpha = 1;
      CurtainClosed();
      return;
    }
    if (SceneTrans) SceneTrans->alpha = TimeShow > 0 ? TimePlus / TimeShow : 1;
  }
  if (IsHide) {
    TimePlus += dt;
    if (TimePlus >= TimeShow) {
      IsHide = false;
      if (SceneTrans) SceneTrans->alpha = 0;
      IsChangeScene = false;
      if (Che) Che->SetActive(false);
      if (SceneTrans) SceneTrans->gameObject()->SetActive(false);
    } else if (SceneTrans) {
      SceneTrans->alpha = 1 - TimePlus / TimeShow;
    }
  }
}

void Controller::ShowHomeFor(const std::string& sceneName) {
  bool home = sceneName == kHomeScene;
  if (home && CanvasHome && !CanvasHome->activeSelf()) CanvasHome->SetActive(true);
  if (!home && CanvasHome && CanvasHome->activeSelf()) CanvasHome->SetActive(false);
  if (HomeController::Instance && HomeController::Instance->Background) {
    GameObject* bg = HomeController::Instance->Background->gameObject();
    if (bg->activeSelf() != home) bg->SetActive(home);
  }
}

void Controller::CurtainClosed() {
  ShowHomeFor(NameScene);
  loading_ = true;
  StartCoroutine(LoadRoutine());
}

Routine Controller::LoadRoutine() {
  for (;;) {
    requestedWhileLoading_ = false;
    auto op = SceneManager::LoadSceneAsync(NameScene);
    if (op) op->allowSceneActivation = false;
    // Superseded at once: a direct load was already pending, so ask again once it has happened.
    bool askAgain = op && op->isSuperseded();
    while (op && !op->isDone()) {
      if (op->progress() >= 0.9f) op->allowSceneActivation = true;
      co_await NextFrame{};
      if (!op->isSuperseded()) continue;
      // A direct load asked for during this one replaced it: that scene opens instead.
      if (!askAgain) break;
      if (!SceneManager::IsLoadPending()) {
        op = SceneManager::LoadSceneAsync(NameScene);
        if (op) op->allowSceneActivation = false;
        askAgain = op && op->isSuperseded();
      }
    }
    if (!requestedWhileLoading_) break;
    // Another switch was asked for during this load: load the latest name behind the closed curtain.
    ShowHomeFor(NameScene);
  }
  loading_ = false;
  IsHide = true;
  TimePlus = 0;
}

void Controller::OnApplicationFocus(bool hasFocus) { Time::SetTimeScale(hasFocus ? 1.0f : 0.0f); }

void Controller::DestroyAll() {
  SceneManager::LoadScene(kHomeScene);
  Destroy(gameObject());
}

}  // namespace twelve
