// The ad-mediation stand-in: ads "load" after a short delay (or fail, at a rate tests can set), a shown
// full-screen ad takes the screen as a phone's ad activity would (focus and pause go away while it
// shows and come back when it closes), and the banner is a bar at the bottom of the screen. The views
// in platform/sdk/views draw what this reports; the player's close and click come back through here.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/sdk/AdMediation.h"

namespace twelve {

class LocalAdMediation : public AdMediation {
 public:
  // Seconds of real time; the app's time scale is 0 while a full-screen ad shows.
  struct Timings {
    float initDelay = 0.5f;
    float loadDelay = 1.0f;
    float interstitialClosableAfter = 3.0f;
    float rewardedLength = 5.0f;  // the countdown before the reward
    float appOpenClosableAfter = 2.0f;
  };

  // A full-screen ad on screen.
  struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    float elapsed = 0;
    bool rewarded = false;
  };

  LocalAdMediation();

  void SetTimings(const Timings& t) { timings_ = t; }
  const Timings& timings() const { return timings_; }
  // The chance (0..1) that a load fails.
  void SetFailureRate(float rate);
  float failureRate() const { return failureRate_; }
  void Seed(uint64_t seed) { rng_.Seed(seed); }

  const ShownAd* Showing() const { return showing_ ? &*showing_ : nullptr; }
  bool CanClose() const;
  // Seconds left before the close button appears (interstitial, app-open) or the reward comes (rewarded).
  float SecondsLeft() const;
  // The player closes the ad on screen; ignored until it may be closed. A rewarded video closed before
  // its countdown ends gives no reward.
  void CloseAd();
  void ClickAd();
  bool BannerVisible() const;
  Color BannerBackground() const;
  // Loads that are waiting for their delay (for tests).
  int PendingLoads() const;

  void Initialize(const std::string& sdkKey, std::function<void()> onReady) override;
  bool IsInitialized() const override { return initialized_; }
  AdFormatEvents& Events(AdFormat format) override { return events_[static_cast<int>(format)]; }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color colour) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void ShowConsentFlowForExistingUsers(std::function<void(const AdError* error)> done) override;
  void Update(float realDeltaSeconds) override;
  void ResetState() override;

 private:
  using Key = std::pair<AdFormat, std::string>;
  struct Slot {
    bool loading = false;
    bool ready = false;
  };
  struct Timer {
    float left;
    std::function<void()> fn;
  };
  AdInfo InfoFor(AdFormat format, const std::string& adUnitId) const;
  void After(float seconds, std::function<void()> fn) { timers_.push_back({seconds, std::move(fn)}); }
  void FinishLoad(AdFormat format, const std::string& adUnitId);
  void PayBannerRevenueIfShown();  // once per loaded banner, when it first shows

  Timings timings_;
  float failureRate_ = 0;
  Rng rng_{0xad5};
  bool initialized_ = false;
  bool initializing_ = false;
  AdFormatEvents events_[4];
  std::map<Key, Slot> slots_;
  std::vector<Timer> timers_;
  std::optional<ShownAd> showing_;
  std::string bannerUnit_;
  bool bannerShown_ = false;
  bool bannerRevenuePaid_ = false;
  Color bannerColour_ = Color::White();
  std::map<std::string, std::string> bannerParameters_;
};

}  // namespace twelve
