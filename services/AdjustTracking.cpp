// The attribution tracker (see AdjustTracking.h).
#include "services/AdjustTracking.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/store/Prefs.h"
#include "services/Guarded.h"

namespace twelve {

// Decides which named events reach the attribution service and keeps the play counters behind
// them. Start loads the counters from Prefs and then runs the retention check; it has to come
// before play events, because CountUp writes the field over the stored number. LogEvent sorts a
// name into one of three routes: milestone games, other counted games, and names in the mapped
// list, with Send swapping a name for its configured token. InstallRevenueHooks feeds in revenue
// from the ad callbacks.
Ref<AdjustTracking> AdjustTracking::Instance;

namespace {
// The names the attribution service has a token for; every other name is dropped.
constexpr std::array<const char*, 29> kMapped = {
    "play_day0", "play_day1", "play_day2", "play_day3", "play_day4", "play_day5", "play_day6", "play_day7",
    "click_game", "watch_ads_interstitial", "Play_TicTacToe", "Play_WaterSort", "Play_Morvix", "Play_CrazyKnife",
    "Play_BlockPuzzle", "Play_Krestal", "RewardCrazyKnife", "play_tictactoe5", "play_tictactoe10",
    "play_tictactoe15", "play_tictactoe20", "play_watersort5", "play_watersort10", "play_watersort15",
    "play_watersort20", "play_morvix5", "play_morvix10", "play_morvix15", "play_morvix20"};
constexpr const char* kMediationSource = "local_mediation";

bool IsMapped(const std::string& name) {
  for (const char* m : kMapped)
    if (name == m) return true;
  return false;
}
}  // namespace

void AdjustTracking::Awake() {
  if (!Instance) Instance = this;
}

void AdjustTracking::Start() {
  CountLogXO = Prefs::GetInt("CountLogXO", 0);
  CountLogMorvix = Prefs::GetInt("CountLogMorvix", 0);
  CountLogWatersort = Prefs::GetInt("CountLogWatersort", 0);
  CountLogChess = Prefs::GetInt("CountLogChess", 0);
  CountLogPool = Prefs::GetInt("CountLogPool", 0);
  CountLogHockey = Prefs::GetInt("CountLogHockey", 0);
  CountLogLudo = Prefs::GetInt("CountLogLudo", 0);
  CountLogCarrom = Prefs::GetInt("CountLogCarrom", 0);
  Retention();
}

std::string AdjustTracking::FormatLocalTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  return buf;
}

std::optional<std::time_t> AdjustTracking::ParseLocalTime(const std::string& text) {
  std::tm tm{};
  int consumed = 0;
  // %n records how far the scan got without counting as a field, so requiring six fields and a
  // full-length match rejects trailing text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
      consumed != static_cast<int>(text.size()))
    return std::nullopt;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60 || tm.tm_year < 1970)
    return std::nullopt;
  // mktime wants years since 1900 and months from 0, so this shift must follow the range checks
  // above, which use calendar numbers.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;  // local time, whichever side of a daylight-saving change
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return t;
}

void AdjustTracking::Retention() {
  std::string first = Prefs::GetString("FirstLogin", "");
  int last = Prefs::GetInt("CountLogEvent", -1);
  std::time_t now = std::time(nullptr);
  if (first.empty()) {
    Prefs::SetString("FirstLogin", FormatLocalTime(now));
    Prefs::SetInt("CountLogEvent", 0);
    LogEvent("play_day0");
    return;
  }
  auto firstTime = ParseLocalTime(first);
  if (!firstTime) {
    // Counting restarts from today; the retention days already sent stay sent.
    Log::Warning("FirstLogin is not a date; counting days from now");
    Prefs::SetString("FirstLogin", FormatLocalTime(now));
    return;
  }
  // Counts full 24-hour spans, not calendar dates: 47 hours after the first login is still day 1.
  double days = std::trunc(std::difftime(now, *firstTime) / 86400.0);
  // Clamped first, as casting a double outside int's range is undefined.
  int whole = static_cast<int>(std::clamp(days, double(INT_MIN), double(INT_MAX)));
  // Stops when this day or a later one is already recorded, which also covers a clock set back,
  // and for good once day 7 or more is stored. From 1, a start on day 3 sends play_day3 and skips
  // day 2; from 3, day 10 is stored but its name is not mapped, so nothing goes out.
  if (last >= whole || last > 6) return;
  Prefs::SetInt("CountLogEvent", whole);
  LogEvent("play_day" + std::to_string(whole));
}

void AdjustTracking::CountUp(int& counter, const char* key) {
  // Holds at INT_MAX, since going past it would be signed overflow.
  if (counter < INT_MAX) ++counter;
  Prefs::SetInt(key, counter);
}

void AdjustTracking::Send(const std::string& name) {
  auto& tokens = ServiceSettings::Get().eventTokens;
  auto it = tokens.find(name);
  if (it == tokens.end()) {
    Log::Warning("Attribution: no event token configured for " + name);
    return;
  }
  Sdk::Attribution().TrackEvent(it->second);
}

void AdjustTracking::LogEvent(const std::string& eventName) {
  Guarded("Attribution event", [&] {
    struct Milestone {
      const char* event;
      // A pointer to member lets the static table name a field that is then picked from the
      // current object.
      int AdjustTracking::*counter;
      const char* key;
      const char* prefix;
    };
    static const Milestone kMilestones[] = {
        {"Play_TicTacToe", &AdjustTracking::CountLogXO, "CountLogXO", "play_tictactoe"},
        {"Play_WaterSort", &AdjustTracking::CountLogWatersort, "CountLogWatersort", "play_watersort"},
        {"Play_Morvix", &AdjustTracking::CountLogMorvix, "CountLogMorvix", "play_morvix"},
    };
    for (auto& m : kMilestones) {
      if (eventName != m.event) continue;
      CountUp(this->*m.counter, m.key);
      // The recursion ends after one level, because the numbered names match no table entry: the
      // fifth game sends play_tictactoe5 and then Play_TicTacToe, the sixth only Play_TicTacToe.
      LogEvent(m.prefix + std::to_string(this->*m.counter));  // only 5, 10, 15 and 20 have a token
      Send(eventName);
      return;
    }
    struct Counted {
      const char* event;
      int AdjustTracking::*counter;
      const char* key;
      bool emptyToken;  // the service is sent an event with no token
    };
    static const Counted kCounted[] = {
        {"Play_Pool8Ball", &AdjustTracking::CountLogPool, "CountLogPool", false},
        {"Play_Chess", &AdjustTracking::CountLogChess, "CountLogChess", false},
        {"Play_Hockey", &AdjustTracking::CountLogHockey, "CountLogHockey", false},
        {"Play_Carrom", &AdjustTracking::CountLogCarrom, "CountLogCarrom", true},
        {"Play_Ludo", &AdjustTracking::CountLogLudo, "CountLogLudo", true},
    };
    for (auto& c : kCounted) {
      if (eventName != c.event) continue;
      CountUp(this->*c.counter, c.key);
      if (c.emptyToken) Sdk::Attribution().TrackEvent("");
      return;
    }
    if (IsMapped(eventName)) Send(eventName);
  });
}

void AdjustTracking::InstallRevenueHooks() {
  // A second run would add another callback per format, and each payment would then be reported
  // twice.
  if (hooksInstalled_) return;
  hooksInstalled_ = true;
  struct Hook {
    AdFormat format;
    const char* paidLine;
    const char* allEvent;
  };
  // Static because the callbacks capture an entry by reference and run after this call has
  // returned.
  static const Hook kHooks[] = {
      {AdFormat::Banner, "Banner ad revenue paid", "BannerAll"},
      {AdFormat::Rewarded, "Rewarded ad revenue paid", "RewardAll"},
      {AdFormat::Interstitial, "Interstitial revenue paid", "InterAll"},
  };
  Ref<AdjustTracking> self(this);
  for (const Hook& h : kHooks) {
    Sdk::Ads().Events(h.format).revenuePaid.Add([self, &h](const std::string&, const AdInfo& info) {
      AdjustTracking* t = self.get();
      // The callbacks are not removed here, so one may fire after the tracker is gone; the Ref is
      // then empty.
      if (!t) return;
      Log::Info(h.paidLine);
      t->LogEvent(h.allEvent);
      Guarded("Attribution ad revenue", [&] {
        Sdk::Attribution().TrackAdRevenue(
            {kMediationSource, info.revenue, "USD", info.networkName, info.adUnitId, info.placement});
      });
      Log::Info(Log::Cat("Revenue is adUnitId:  - adInfo.Revenue: ", info.revenue));
    });
  }
}

}  // namespace twelve
