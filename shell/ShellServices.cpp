// The app's side of the seam: forwards to the service components once the services are built in, and
// otherwise keeps the shell working on its own (play-time defaults, the return counter in the store).
#include "shell/ShellServices.h"

#include <climits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/Controller.h"

#if defined(TWELVE_HAVE_SERVICES) && __has_include("services/PluginController.h")
// Defined only when the build asks for services and their controller header can be found. It
// decides which of the two AppServices classes below is compiled. Both have the same name and
// interface, so Get() needs no switch of its own.
#define TWELVE_SHELL_USES_SERVICES 1
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/AdjustTracking.h"
#include "services/AnalyticsController.h"
#include "services/Guarded.h"
#include "services/HomeScreenLink.h"
#include "services/NotificationController.h"
#include "services/PluginController.h"
#include "services/PopupReview.h"
#if __has_include("services/ServiceObjects.h")
#include "services/ServiceObjects.h"
// A separate flag, because the controller header can be present while the object builder's header
// is not; AddServiceObjects then logs a warning instead of failing to compile.
#define TWELVE_SHELL_HAS_SERVICE_OBJECTS 1
#endif
#endif

namespace twelve {
namespace {

// The return counter only grows; a damaged store's largest int stays where it is rather than overflow.
int RaisedCount(int count) { return count < INT_MAX ? count + 1 : count; }
// Reads, raises and writes back in one go, so the store is the only copy of the count. With
// nothing stored the default of 0 makes the first call return 1.
int RaiseStoredCountBack() {
  int count = RaisedCount(Prefs::GetInt("CountBack", 0));
  Prefs::SetInt("CountBack", count);
  return count;
}

#ifdef TWELVE_SHELL_USES_SERVICES

// Looks up each component's Instance at the moment of the call and keeps no pointer, so a
// component may appear or go away between calls. Where an Instance is tested, a missing one gives
// a neutral answer: -1, 0, false, an empty list or no action.
class AppServices final : public ShellServices {
 public:
  // The parameter goes unread in the build without an object builder, hence maybe_unused. The call
  // is written with its full namespace because the plain name would find this method first.
  void AddServiceObjects([[maybe_unused]] GameObject* root) override {
#ifdef TWELVE_SHELL_HAS_SERVICE_OBJECTS
    ::twelve::AddServiceObjects(root);
#else
    Log::Warning("shell: the services have no object builder yet; running without them");
#endif
  }
  void RegisterHome(Component* home, std::function<int()> buttonCount, std::function<void()> setBottom) override {
    HomeScreenLink::Set(home, std::move(buttonCount), std::move(setBottom));
  }

  void SetLastGame(int gameId) override {
    if (AnalyticsController::Instance) AnalyticsController::Instance->LastGame = gameId;
  }
  // -1 stands for no game, so callers must not use the result as an index before checking it.
  int LastGame() override { return AnalyticsController::Instance ? AnalyticsController::Instance->LastGame : -1; }
  std::vector<int> PlayCounts() override {
    // Callers must cope with an empty list here; the variant without services returns twelve
    // entries.
    if (!AnalyticsController::Instance) return {};
    return AnalyticsController::Instance->ListCountPlayGame;
  }
  void SaveAnalytic() override {
    if (AnalyticsController::Instance) AnalyticsController::Instance->SaveAnalytic();
  }
  void LogEvent(const std::string& name) override {
    if (AdjustTracking::Instance) AdjustTracking::Instance->LogEvent(name);
    if (AnalyticsController::Instance) AnalyticsController::Instance->LogEvent(name);
  }

  int RaiseCountBack() override {
    // Without the review component the stored value is the count, so the return home is still
    // recorded.
    if (!PopupReview::Instance) return RaiseStoredCountBack();
    // The component's own count is the one raised, then copied to the store so that both agree: 4
    // in memory becomes 5 in memory, in the store and in the result. Raising the stored value
    // alone would leave the component behind.
    int count = PopupReview::Instance->CountBack = RaisedCount(PopupReview::Instance->CountBack);
    Prefs::SetInt("CountBack", count);
    return count;
  }
  void ShowRate() override {
    if (PopupReview::Instance) PopupReview::Instance->ShowRate();
  }
  void RequestAuthNoti() override { NotificationController::RequestAuthNoti(); }

  // False also covers a missing ad component, so a caller can't tell that apart from a break that
  // was not shown.
  bool ShowAdsBreak() override { return PluginController::Instance && PluginController::Instance->ShowAdsBreak(); }
  void ShowBanner() override {
    if (PluginController::Instance) PluginController::Instance->ShowBanner();
  }
  void HideBanner() override {
    if (PluginController::Instance) PluginController::Instance->HideBanner();
  }
  int AdsBackHome() override { return PluginController::Instance ? PluginController::Instance->AdsBackHome : 0; }
  int HomeBanner() override { return PluginController::Instance ? PluginController::Instance->home_banner : 0; }
  int ShowAchiev() override { return PluginController::Instance ? PluginController::Instance->show_achiev : 0; }
  // The shell's own controller takes over when there is no ad component. The result can still be
  // null, if neither exists.
  Component* RoutineHost() override {
    if (PluginController::Instance) return PluginController::Instance.get();
    return Controller::Instance.get();
  }

  void Vibrate(int milliseconds) override { Haptics::Pulse(milliseconds); }
  void OpenUrl(const std::string& url) override {
    Guarded("Open URL", [&] { Sdk::Urls().Open(url); });
  }
  std::string OtherAppUrl() override { return ServiceSettings::Get().otherAppUrl; }
  std::string PrivacyPolicyUrl() override { return ServiceSettings::Get().privacyPolicyUrl; }
};

#else

// Until the services are built in: the analytics wrapper's first-run play times (so the home list has
// its usual order), the return counter kept in the store, and log lines for the rest.
class AppServices final : public ShellServices {
 public:
  void AddServiceObjects(GameObject*) override {}
  void RegisterHome(Component*, std::function<int()>, std::function<void()>) override {}
  void SetLastGame(int gameId) override { lastGame_ = gameId; }
  int LastGame() override { return lastGame_; }
  // Twelve different counts, from 12 at index 0 down to 1 at index 9, so sorting by them meets no
  // ties. They are constants: SetLastGame and SaveAnalytic do not change them.
  std::vector<int> PlayCounts() override { return {12, 11, 10, 9, 8, 5, 4, 3, 2, 1, 7, 6}; }
  void SaveAnalytic() override {}
  void LogEvent(const std::string& name) override { Log::Info(Log::Cat("event ", name)); }
  int RaiseCountBack() override { return RaiseStoredCountBack(); }
  void ShowRate() override { Log::Info("review requested"); }
  void RequestAuthNoti() override { Log::Info("RequestAuthNoti"); }
  bool ShowAdsBreak() override { return false; }
  void ShowBanner() override {}
  void HideBanner() override {}
  // This and the next two settings come from the store under their own keys, and count as 0 until
  // something has been saved there.
  int AdsBackHome() override { return Prefs::GetInt("AdsBackHome", 0); }
  int HomeBanner() override { return Prefs::GetInt("home_banner", 0); }
  int ShowAchiev() override { return Prefs::GetInt("show_achiev", 0); }
  Component* RoutineHost() override { return Controller::Instance.get(); }
  void Vibrate(int milliseconds) override { Log::Info(Log::Cat("Haptic ", milliseconds, " ms")); }
  void OpenUrl(const std::string& url) override { Log::Info(Log::Cat("open url ", url)); }
  // The links live in the services' installation settings.
  std::string OtherAppUrl() override { return ""; }
  std::string PrivacyPolicyUrl() override { return ""; }

 private:
  // Lives in memory only, so it is back at -1 after a restart.
  int lastGame_ = -1;
};

#endif

// Borrowed, not owned: whoever sets it must keep the object alive and pass null to Override before
// destroying it.
ShellServices* g_override = nullptr;

}  // namespace

ShellServices& ShellServices::Get() {
  // Built on the first call, even if an override is in place by then, and kept until the program
  // ends. Going back to it after an override therefore finds the same object, lastGame_ included.
  static AppServices app;
  return g_override ? *g_override : app;
}

void ShellServices::Override(ShellServices* services) { g_override = services; }

}  // namespace twelve
