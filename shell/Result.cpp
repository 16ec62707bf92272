// The game-over wait, hosted on the persistent ad service so that a scene change does not stop it.
#include "shell/Result.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "shell/ShellServices.h"

namespace twelve {
namespace {

Routine WaitThenCheck(Ref<Result> popup, float seconds, int i, std::string a) {
  co_await WaitForSeconds{seconds};
  Result* r = popup.get();
  if (!r || r->IsDestroyPending()) co_return;  // its scene was left during the wait
  r->CheckGameOver(i, a);
}

// Without the ad service (a game scene opened straight from the command line) the wait still needs a host
// that is active and outlives the popup's scene; the popup itself is usually hidden while it waits.
Component* FallbackHost() {
  static Ref<Component> host;
  if (!host) {
    GameObject* g = GameObject::Create("ResultWaitHost");
    DontDestroyOnLoad(g);
    host = g->AddComponent<Component>();
  }
  return host.get();
}

}  // namespace

void Result::OnGameOver(int i, const std::string& a) {
  ShellServices& services = ShellServices::Get();
  bool breakStarted = services.ShowAdsBreak();
  Component* host = services.RoutineHost();
  if (!host) {
    Log::Warning("Result: no ad service to wait on; the wait runs on a kept host of its own");
    host = FallbackHost();
  }
  host->StartCoroutine(WaitThenCheck(Ref<Result>(this), breakStarted ? kWaitAfterBreak : kWaitWithoutBreak, i, a));
}

}  // namespace twelve
