// The analytics wrapper and play-time list (see AnalyticsController.h).
#include "services/AnalyticsController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "services/ArrayPrefs.h"
#include "services/Guarded.h"
#include "services/HomeScreenLink.h"

namespace twelve {

// Keeps the play times in memory between two moments: Start loads the list and the last game from
// the settings store, and SaveAnalytic adds the seconds of the current game and writes the list
// back. In between, Update counts time only while the home screen is not showing. LastGame is the
// index that ties these together, so it has to name the open game before SaveAnalytic runs. The
// LogEvent overloads share none of this state and only forward to the analytics service.
Ref<AnalyticsController> AnalyticsController::Instance;

namespace {
constexpr const char* kListKey = "ListCountPlayGame";
constexpr const char* kLastGameKey = "LastGame";
// The order a first launch shows, as seconds per game id.
constexpr int kFirstRunSeconds[12] = {12, 11, 10, 9, 8, 5, 4, 3, 2, 1, 7, 6};
constexpr float kLastGameAfter = 30;

// Adds in 64 bits and clamps, so a huge total stays at INT_MAX instead of wrapping to a negative
// time: INT_MAX - 5 plus 10 gives INT_MAX.
int SaturatingAdd(int a, long long b) {
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

void AnalyticsController::Awake() {
  if (!Instance) Instance = this;
}

void AnalyticsController::Start() {
  LastGame = Prefs::GetInt(kLastGameKey, -1);
  ListCountPlayGame = ArrayPrefs::GetIntArray(kListKey, 0, 12);
  // Without a home screen this is -1, so the list is not extended.
  int buttons = HomeScreenLink::ButtonCount();
  if (static_cast<int>(ListCountPlayGame.size()) < buttons) {
    while (static_cast<int>(ListCountPlayGame.size()) < buttons) {
      // A game new to this install starts one above its id and is shown first.
      LastGame = static_cast<int>(ListCountPlayGame.size());
      // With 12 stored entries and 14 buttons, ids 12 and 13 get 13 and 14 seconds, and LastGame
      // ends at 13.
      ListCountPlayGame.push_back(LastGame + 1);
    }
    ArrayPrefs::SetIntArray(kListKey, ListCountPlayGame);
  }
  if (LastGame < -1 || LastGame >= static_cast<int>(ListCountPlayGame.size())) {
    // Kept as it is: it moves no button and adds no seconds, and the list keeps the player's times.
    Log::Warning(Log::Cat("Stored LastGame ", LastGame, " is not a game of the play-time list; ignored"));
  }
  if (LastGame == -1) {
    // A stored list that cannot be read comes back empty, so it must grow before the twelve
    // indexed writes.
    if (ListCountPlayGame.size() < 12) ListCountPlayGame.resize(12, 0);
    for (int i = 0; i < 12; ++i) ListCountPlayGame[i] = kFirstRunSeconds[i];
  }
  Guarded("Analytics login", [] { Sdk::Analytics().LogLogin(); });
}

void AnalyticsController::Update() {
  if (HomeScreenLink::IsActive()) return;
  TimeGame += Time::deltaTime();
  // A game left before 30 seconds does not replace the stored last game.
  if (TimeGame >= kLastGameAfter) Prefs::SetInt(kLastGameKey, LastGame);
}

void AnalyticsController::SaveAnalytic() {
  // An id outside the list adds nothing, yet the counter below is still reset. The seconds are
  // capped before the cast because converting an out-of-range double is undefined.
  if (LastGame >= 0 && LastGame < static_cast<int>(ListCountPlayGame.size()))
    ListCountPlayGame[LastGame] = SaturatingAdd(ListCountPlayGame[LastGame],
                                                 static_cast<long long>(std::trunc(std::min<double>(TimeGame, INT_MAX))));
  ArrayPrefs::SetIntArray(kListKey, ListCountPlayGame);
  TimeGame = 0;
}

void AnalyticsController::LogEvent(const std::string& eventName) {
  Guarded("Analytics event", [&] { Sdk::Analytics().LogEvent(eventName); });
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
  Guarded("Analytics event", [&] {
    Sdk::Analytics().LogEvent(eventName, {{paramName, static_cast<double>(paramValue)}});
  });
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& paramValue) {
  Guarded("Analytics event", [&] { Sdk::Analytics().LogEvent(eventName, {{paramName, paramValue}}); });
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& subName,
                                   const std::vector<EventParam>& eventParams) {
  std::vector<AnalyticsParameter> params;
  for (auto& p : eventParams) params.push_back({p.ParamName, static_cast<double>(p.Value)});
  // The two names are joined, so "win" and "ludo" are sent as "win_ludo".
  Guarded("Analytics event", [&] { Sdk::Analytics().LogEvent(eventName + "_" + subName, params); });
}

}  // namespace twelve
