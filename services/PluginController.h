// The ad service: starts ad mediation and attribution, paces interstitial breaks on scaled play time,
// plays rewarded videos and pays them back into the games by reward id, shows the banner and app-open
// ads, reports ad revenue, and sets the time scale on pause and resume.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdMediation.h"

namespace twelve {

class PluginController : public Component {
 public:
  static Ref<PluginController> Instance;

  std::string AdjustToken;
  int time_watchads = 45;
  int AdsNextLevelKnife = 0;
  int AdsBackHome = 0;
  int home_banner = 0;
  int show_achiev = 0;
  bool IsShowing = false;
  int open_ads_resume = 0;
  int CountOpenApp = 0;
  int restart_ads = 0;
  bool HaveShowInter = false;
  float TimePush = 0;
  int video = -1;
  std::string bannerAdUnitId, adUnitId, adUnitIdReward;
  int retryAttempt = 0, retryAttemptReward = 0;

  // Break points. ShowAdsBreak starts the countdown overlay when a break is due and says so.
  bool ShowAdsBreak();
  void ShowAdsWhenRestart();
  // Shows a due interstitial at once, without the overlay.
  void ShowAds();
  // Asks for a rewarded video paying reward `ID`; cancels a due break either way.
  void XemVideo(int ID);
  bool CheckHaveRewardAds();
  void ShowBanner();
  void HideBanner();
  // The store's in-app review flow; keeps no flag.
  void RequestReview();
  // Asks the mediation service to show its consent form to an existing player; the outcome is ignored.
  // Nothing in the app calls it yet.
  void LoadAndShowCmpFlow();
  // The player's answer to the push-notification permission prompt: a trace line only.
  void OnPushPermissionAnswer(bool granted);

  // Named so the retries can call them after a delay.
  void LoadInterstitial();
  void LoadRewardedAd();

  // The seconds before the next retry after `failures` failed loads in a row: 2, 4, ... 64.
  static float RetryDelay(int failures);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  void OnSdkReady();
  void InitializeBannerAds();
  // The callbacks the interstitial and the rewarded video share: retries with back-off per format,
  // revenue, and a reload after a failed display.
  void SubscribeFullScreen(AdFormat format, int PluginController::*retries, void (PluginController::*load)(),
                           const char* loadOp);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void OnRewardReceived();
  void OnAdRevenuePaid(const AdInfo& info);
  Routine ReviewFlow();
  // Subscribes a callback that runs only while this component is alive.
  template <class... A, class F>
  void Subscribe(SdkEvent<A...>& event, F fn);
};

}  // namespace twelve
