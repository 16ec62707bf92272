// The attribution tracker: maps event names to the attribution service's tokens (names without one are
// dropped), counts the starts of eight games in stored counters, sends play-count milestones for three
// of them, sends the "play_day" retention event, and reports ad revenue.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace twelve {

class AdjustTracking : public Component {
 public:
  static Ref<AdjustTracking> Instance;

  int CountLogXO = 0;
  int CountLogMorvix = 0;
  int CountLogWatersort = 0;
  int CountLogChess = 0;
  int CountLogPool = 0;
  int CountLogHockey = 0;
  int CountLogLudo = 0;
  int CountLogCarrom = 0;

  void LogEvent(const std::string& eventName);
  // Subscribes the revenue reports of the banner, rewarded and interstitial formats.
  void InstallRevenueHooks();
  // Told when an interstitial is shown and when a reward arrives. The revenue itself comes through the
  // hooks above, so these have nothing to send.
  void RevenueInterstitialAds(const std::string& adUnitId) { (void)adUnitId; }
  void RevenueRewardAds(const std::string& adUnitId) { (void)adUnitId; }

  // "FirstLogin" is local time as "YYYY-MM-DDTHH:MM:SS", readable whatever the locale.
  static std::string FormatLocalTime(std::time_t t);
  static std::optional<std::time_t> ParseLocalTime(const std::string& text);

  void Awake() override;
  void Start() override;

 private:
  void Send(const std::string& mappedName);
  void CountUp(int& counter, const char* key);
  void Retention();
  bool hooksInstalled_ = false;
};

}  // namespace twelve
