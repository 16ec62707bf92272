// The one object that lives for the whole run: it carries the home screen, the fade curtain, the
// settings popup, the sound player and the services, and runs every scene switch behind the curtain.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace twelve {

class CanvasGroup;

class Controller : public Component {
 public:
  static Ref<Controller> Instance;

  Ref<CanvasGroup> SceneTrans;  // the curtain; its object is active only while a switch runs
  bool IsChangeScene = false;
  bool IsShow = false;  // fading in
  bool IsHide = false;  // fading out
  float TimePlus = 0;
  float TimeShow = 0.3f;  // each fade, seconds (scene value)
  Ref<GameObject> Che;    // blocks input while a switch runs
  std::string NameScene;
  Ref<GameObject> CanvasHome;

  // Starts a switch to the named scene and returns at once. `IsShowAds` is true only from the result
  // popups' home buttons. A call while a switch runs is never lost: the switch ends with one completed
  // load of the latest name asked for, and loads never overlap.
  void LoadScene(const std::string& name, bool IsShowAds);
  // Loads "Home" at once without the curtain and removes the controller (nothing calls it).
  void DestroyAll();

  // True while the load routine runs (the curtain is closed).
  bool IsLoading() const { return loading_; }

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void ReturnHomeBookkeeping(bool isShowAds);
  // The curtain is fully in: show or hide the home screen for the target and start the load.
  void CurtainClosed();
  // The home canvas and its drifting background are shown exactly for "Home".
  void ShowHomeFor(const std::string& sceneName);
  Routine LoadRoutine();

  bool loading_ = false;
  bool requestedWhileLoading_ = false;
};

}  // namespace twelve
