// The remote-configuration client (see MyFireBaseRemoteConfig.h).
#include "services/MyFireBaseRemoteConfig.h"

#include <climits>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/Tasks.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "services/Guarded.h"
#include "services/HomeScreenLink.h"
#include "services/PluginController.h"

namespace twelve {

namespace {
// Brings seven settings from the remote service into the ad service and the settings store. The
// steps form a chain in which each starts the next: dependency check, defaults, fetch, activation,
// then applying the values. Each service callback only posts to the main thread, and the posted
// step runs only if the component still exists. A failure along the way ends the chain and leaves
// the current values untouched. Once activation is done, each value is checked and converted
// separately, so one bad value does not cost the others.
std::string TimeText(std::chrono::system_clock::time_point t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// The value of `key`; one the server sent but that cannot be read as a number (or a flag) gets a log
// line, and the conversion then keeps the current value.
ConfigValue Checked(const RemoteConfigService& rc, const char* key, bool number) {
  ConfigValue value = rc.GetValue(key);
  bool usable = true;
  // A value that is simply absent gets no warning; it is an ordinary case in which the current
  // value stays.
  if (value.HasValue()) {
    auto d = value.DoubleValue();
    // Every remote number is an interval or a count: a negative one (a break due every frame) is as
    // unusable as text.
    usable = number ? d && !std::isnan(*d) && *d >= 0 : value.BooleanValue().has_value();
  }
  if (!usable) Log::Warning(std::string("Remote value of ") + key + " is unusable; the current value stays");
  return value;
}

// The seven values as the ad service holds them.
struct AdValues {
  int time_watchads, open_ads_resume, AdsBackHome, home_banner, AdsNextLevelKnife, show_achiev, restart_ads;
};
}  // namespace

// Drops the fraction and caps the result, because casting a double outside the int range is
// undefined: 45.9 gives 45 and 3e10 gives INT_MAX, while -1, NaN and text give `current`.
int MyFireBaseRemoteConfig::RemoteInt(const ConfigValue& value, int current) {
  auto v = value.DoubleValue();
  if (!v || std::isnan(*v) || *v < 0) return current;
  double t = std::trunc(*v);
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(t);
}

// Stores the flag as 1 or 0, the form the ad service and the settings store hold; an unreadable
// value gives `current`.
int MyFireBaseRemoteConfig::RemoteFlag(const ConfigValue& value, int current) {
  auto b = value.BooleanValue();
  return b ? (*b ? 1 : 0) : current;
}

void MyFireBaseRemoteConfig::Start() {
  // The callback can arrive after this component is destroyed, so it carries a Ref, which then
  // reads as null, and not a raw `this`.
  Ref<MyFireBaseRemoteConfig> self(this);
  Guarded("Remote config dependencies", [&] {
    Sdk::RemoteConfig().CheckAndFixDependencies([self](DependencyStatus status) {
      // `self` is only copied here; it is read on the main thread.
      MainThread::Post([self, status] {
        if (MyFireBaseRemoteConfig* c = self.get()) c->OnDependencies(status);
      });
    });
  });
}

void MyFireBaseRemoteConfig::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all remote config dependencies: ") + DependencyStatusName(status));
    return;
  }
  // None of the seven keys read in OnActivated is given a default here, so this map does not
  // decide what they fall back to.
  std::map<std::string, ConfigDefault> defaults{{"config_test_string", std::string("default local string")},
                                                {"config_test_int", 1LL},
                                                {"config_test_float", 1.0},
                                                {"config_test_bool", false}};
  Ref<MyFireBaseRemoteConfig> self(this);
  Guarded("Remote config defaults", [&] {
    Sdk::RemoteConfig().SetDefaults(defaults, [self] {
      MainThread::Post([self] {
        MyFireBaseRemoteConfig* c = self.get();
        if (!c) return;
        Log::Info("RemoteConfig configured and ready!");
        // The fetch waits for this callback so that the defaults are in place before fetched data
        // arrives.
        c->FetchDataAsync();
      });
    });
  });
}

void MyFireBaseRemoteConfig::FetchDataAsync() {
  Log::Info("Fetching data...");
  Ref<MyFireBaseRemoteConfig> self(this);
  Guarded("Remote config fetch", [&] {
    Sdk::RemoteConfig().Fetch(0, [self](FetchTaskResult result) {
      MainThread::Post([self, result] {
        if (MyFireBaseRemoteConfig* c = self.get()) c->OnFetched(result);
      });
    });
  });
}

void MyFireBaseRemoteConfig::OnFetched(FetchTaskResult result) {
  if (result.canceled)
    Log::Info("Fetch canceled.");
  else if (result.faulted)
    Log::Info("Fetch encountered an error.");
  else
    Log::Info("Fetch completed successfully!");
  // The task result above only chooses a log line. What happens next depends on the status the
  // service itself reports.
  ConfigInfo info;
  Guarded("Remote config info", [&] { info = Sdk::RemoteConfig().Info(); });
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      Ref<MyFireBaseRemoteConfig> self(this);
      Guarded("Remote config activate", [&] {
        // The flag passed in is ignored, so OnActivated runs whatever it says. `info` is copied
        // because this function has returned by the time the callback runs.
        Sdk::RemoteConfig().Activate([self, info](bool) {
          MainThread::Post([self, info] {
            if (MyFireBaseRemoteConfig* c = self.get()) c->OnActivated(info);
          });
        });
      });
      break;
    }
    // Neither a failed nor a pending fetch activates anything, so the values in use stay as they
    // are.
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until " + TimeText(info.throttledEndTime));
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

// Starts from the current values, replaces those the server supplies in usable form, and writes
// all seven back. Working on a local copy lets the same code serve with or without a live ad
// service.
void MyFireBaseRemoteConfig::OnActivated(ConfigInfo info) {
  PluginController* ads = PluginController::Instance.get();
  // Without a live ad service the stored values are the ones a missing remote value keeps.
  AdValues v = ads ? AdValues{ads->time_watchads, ads->open_ads_resume, ads->AdsBackHome, ads->home_banner,
                              ads->AdsNextLevelKnife, ads->show_achiev, ads->restart_ads}
                   : AdValues{Prefs::GetInt("time_watchads", 45), Prefs::GetInt("open_ads_resume", 0),
                              Prefs::GetInt("AdsBackHome", 0), Prefs::GetInt("home_banner", 0),
                              Prefs::GetInt("AdsNextLevelKnife", 0), Prefs::GetInt("show_achiev", 0),
                              Prefs::GetInt("restart_ads", 0)};
  // If a read throws, the values already converted are kept and the rest stay current. A failure
  // at "home_banner", for example, still leaves new values for time_watchads, AdsNextLevelKnife
  // and AdsBackHome, and everything below still runs.
  Guarded("Remote config values", [&] {
    RemoteConfigService& rc = Sdk::RemoteConfig();
    v.time_watchads = RemoteInt(Checked(rc, "time_watchads", true), v.time_watchads);
    // The remote key differs from the stored one here and in the next line: "ads_next_level_knife"
    // fills AdsNextLevelKnife and "home_button_ads" fills AdsBackHome.
    v.AdsNextLevelKnife = RemoteFlag(Checked(rc, "ads_next_level_knife", false), v.AdsNextLevelKnife);
    v.AdsBackHome = RemoteFlag(Checked(rc, "home_button_ads", false), v.AdsBackHome);
    v.home_banner = RemoteFlag(Checked(rc, "home_banner", false), v.home_banner);
    v.show_achiev = RemoteFlag(Checked(rc, "show_achiev", false), v.show_achiev);
    v.open_ads_resume = RemoteInt(Checked(rc, "open_ads_resume", true), v.open_ads_resume);
    v.restart_ads = RemoteFlag(Checked(rc, "restart_ads", false), v.restart_ads);
  });
  // The activated values act at once and are stored for the next launch.
  if (ads) {
    ads->time_watchads = v.time_watchads;
    ads->AdsNextLevelKnife = v.AdsNextLevelKnife;
    ads->AdsBackHome = v.AdsBackHome;
    ads->home_banner = v.home_banner;
    ads->show_achiev = v.show_achiev;
    ads->open_ads_resume = v.open_ads_resume;
    ads->restart_ads = v.restart_ads;
  }
  // These keys must match the ones read at the top of this function, or a run without an ad
  // service would start from the fallback numbers instead of the saved values.
  Prefs::SetInt("time_watchads", v.time_watchads);
  Prefs::SetInt("open_ads_resume", v.open_ads_resume);
  Prefs::SetInt("AdsBackHome", v.AdsBackHome);
  Prefs::SetInt("home_banner", v.home_banner);
  Prefs::SetInt("AdsNextLevelKnife", v.AdsNextLevelKnife);
  Prefs::SetInt("show_achiev", v.show_achiev);
  Prefs::SetInt("restart_ads", v.restart_ads);
  Log::Info("Remote data loaded and ready (last fetch time " + TimeText(info.fetchTime) + ").");
  Log::Info(Log::Cat("time_watchads: ", v.time_watchads));
  Log::Info(Log::Cat("open_ads_resume: ", v.open_ads_resume));
  Log::Info(Log::Cat("AdsBackHome: ", v.AdsBackHome));
  Log::Info(Log::Cat("home_banner: ", v.home_banner));
  Log::Info(Log::Cat("AdsNextLevelKnife: ", v.AdsNextLevelKnife));
  Log::Info(Log::Cat("show_achiev: ", v.show_achiev));
  Log::Info(Log::Cat("restart_ads: ", v.restart_ads));
  // Comes last so that a layout depending on these settings sees the new ones; without a home
  // screen it does nothing.
  HomeScreenLink::SetBottom();
}

}  // namespace twelve
