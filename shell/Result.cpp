// The game-over wait, hosted on the persistent ad service so that a scene change does not stop it.
#include "shell/Result.h"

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

}  // namespace

void Result::OnGameOver(int i, const std::string& a) {
  ShellServices& services = ShellServices::Get();
  bool breakStarted = services.ShowAdsBreak();
  Component* host = services.RoutineHost();
  if (!host) {
    Log::Warning("Result: no ad service to wait on; the popup waits on itself");
    host = this;
  }
  host->StartCoroutine(WaitThenCheck(Ref<Result>(this), breakStarted ? kWaitAfterBreak : kWaitWithoutBreak, i, a));
}

}  // namespace twelve
