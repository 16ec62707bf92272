// The ad service (see PluginController.h).
#include "services/PluginController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/store/Prefs.h"
#include "services/AdjustTracking.h"
#include "services/AnalyticsController.h"
#include "services/AppOpenManager.h"
#include "services/Guarded.h"
#include "services/RewardReceivers.h"
#include "services/WaitShowAds.h"

namespace twelve {

// Runs advertising as a chain of callbacks: Awake reads stored settings and unit ids, Start
// initializes mediation, and its ready callback sets up the formats and their handlers. Load
// failures, failed displays and closes each lead to another load of the interstitial or the
// rewarded video. Update runs the timer that raises HaveShowInter, without which no interstitial
// is shown. The field video carries a reward id from XemVideo to the reward callback, and
// IsShowing lets a resume after an ad be told from an ordinary return to the app.
Ref<PluginController> PluginController::Instance;

namespace {
// The event each reward id sends before its game is paid; none for the tic-tac-toe undo.
constexpr const char* kRewardEvents[RewardId::Count] = {
    "RewardKrestal", "RewardAddBottle", "RewardAddUndo", "RewardMorvix", "RewardAddMorvix", "RewardCrazyKnife", ""};
constexpr const char* kPlatformName = "local_mediation";
// Counters stop here, far above where the retry delay stops growing, so they never overflow.
constexpr int kCounterCap = 1 << 20;
}  // namespace

// Two to the power of the count, held within 0 to 6: three failures give 8 seconds, the sixth and
// later ones 64, and a count of zero or less gives 1.
float PluginController::RetryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::clamp(failures, 0, 6)));
}

// The event keeps a Ref instead of a bare this, and it is tested at each call because the event
// can outlive the component. The handler gets the component as its first argument, so it needs no
// capture of its own to reach members.
template <class... A, class F>
void PluginController::Subscribe(SdkEvent<A...>& event, F fn) {
  Ref<PluginController> self(this);
  event.Add([self, fn](A... args) {
    if (PluginController* p = self.get()) fn(*p, args...);
  });
}

// These names must match the loadOp strings handed to SubscribeFullScreen, because a delayed retry
// finds its method by name.
void PluginController::DeclareOperations(OperationTable& ops) {
  ops.Add("LoadInterstitial", &PluginController::LoadInterstitial);
  ops.Add("LoadRewardedAd", &PluginController::LoadRewardedAd);
}

void PluginController::Awake() {
  // The fallbacks apply until a value has been stored: 45 seconds between breaks, and 0 for the
  // six settings below.
  time_watchads = Prefs::GetInt("time_watchads", 45);
  AdsNextLevelKnife = Prefs::GetInt("AdsNextLevelKnife", 0);
  AdsBackHome = Prefs::GetInt("AdsBackHome", 0);
  home_banner = Prefs::GetInt("home_banner", 0);
  show_achiev = Prefs::GetInt("show_achiev", 0);
  open_ads_resume = Prefs::GetInt("open_ads_resume", 0);
  restart_ads = Prefs::GetInt("restart_ads", 0);
  const ServiceSettings& settings = ServiceSettings::Get();
  AdjustToken = settings.attributionAppToken;
  bannerAdUnitId = settings.bannerAdUnitId;
  adUnitId = settings.interstitialAdUnitId;
  adUnitIdReward = settings.rewardedAdUnitId;
  // The first service created stays the live one. A later one fills its own fields but leaves the
  // shared Instance alone, and its Start returns at once.
  if (!Instance) {
    Instance = this;
    HaveShowInter = false;
    TimePush = 0;
    AppOpenManager::Instance().AppOpenAdUnitId = settings.appOpenAdUnitId;
  }
}

void PluginController::Start() {
  if (Instance != this) return;  // only the live service talks to the SDK
  Ref<PluginController> self(this);
  Guarded("Ad mediation start", [&] {
    // Initialization finishes later, so the callback holds a Ref and does nothing if the service
    // is gone by then.
    Sdk::Ads().Initialize(ServiceSettings::Get().sdkKey, [self] {
      if (PluginController* p = self.get()) p->OnSdkReady();
    });
  });
}

void PluginController::OnSdkReady() {
  Guarded("Attribution start", [&] { Sdk::Attribution().Start(AdjustToken, true); });
  // Closing an app-open ad loads the next one. The handler goes through the AppOpenManager
  // singleton and uses nothing of this component, so it is added directly and not through
  // Subscribe.
  Sdk::Ads().Events(AdFormat::AppOpen).hidden.Add([](const std::string&, const AdInfo&) {
    Guarded("App-open load", [] { AppOpenManager::Instance().LoadOpenAds(); });
  });
  // Each step is guarded on its own: a failing format must not keep the others from being set up.
  Guarded("App-open load", [] { AppOpenManager::Instance().LoadOpenAds(); });
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  if (AdjustTracking::Instance) AdjustTracking::Instance->InstallRevenueHooks();
}

void PluginController::InitializeBannerAds() {
  AdMediation& ads = Sdk::Ads();
  Guarded("Banner setup", [&] {
    ads.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    ads.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    ads.SetBannerBackgroundColor(bannerAdUnitId, Color::White());
  });
  Subscribe(ads.Events(AdFormat::Banner).revenuePaid,
            [](PluginController& p, const std::string&, const AdInfo& info) { p.OnAdRevenuePaid(info); });
  // With any other value the banner stays as created until ShowBanner is called.
  if (home_banner == 1) ShowBanner();
}

// Member pointers let one body serve both formats while each keeps its own failure count. The load
// is passed twice: as a name for the delayed retry through Invoke, and as a pointer for the
// immediate reload after a failed display.
void PluginController::SubscribeFullScreen(AdFormat format, int PluginController::*retries,
                                           void (PluginController::*load)(), const char* loadOp) {
  AdFormatEvents& e = Sdk::Ads().Events(format);
  Subscribe(e.loaded, [retries](PluginController& p, const std::string&, const AdInfo&) { p.*retries = 0; });
  Subscribe(e.loadFailed, [retries, loadOp](PluginController& p, const std::string&, const AdError&) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds and not 1; a
    // successful load sets the count back to 0.
    p.*retries = std::min(p.*retries + 1, kCounterCap);
    p.Invoke(loadOp, RetryDelay(p.*retries));
  });
  Subscribe(e.revenuePaid, [](PluginController& p, const std::string&, const AdInfo& info) { p.OnAdRevenuePaid(info); });
  // The ad never took the screen, so the next resume is an ordinary one.
  Subscribe(e.displayFailed, [load](PluginController& p, const std::string&, const AdError&, const AdInfo&) {
    p.IsShowing = false;
    (p.*load)();
  });
}

void PluginController::InitializeInterstitialAds() {
  SubscribeFullScreen(AdFormat::Interstitial, &PluginController::retryAttempt, &PluginController::LoadInterstitial,
                      "LoadInterstitial");
  Subscribe(Sdk::Ads().Events(AdFormat::Interstitial).hidden, [](PluginController& p, const std::string&, const AdInfo&) {
    p.LoadInterstitial();
    // Drops whatever was counted while the ad was up, so the next break falls due a full
    // time_watchads after the close, not after the show.
    p.TimePush = 0;
    p.HaveShowInter = false;
  });
  LoadInterstitial();
}

void PluginController::InitializeRewardedAds() {
  SubscribeFullScreen(AdFormat::Rewarded, &PluginController::retryAttemptReward, &PluginController::LoadRewardedAd,
                      "LoadRewardedAd");
  AdFormatEvents& e = Sdk::Ads().Events(AdFormat::Rewarded);
  // Closing only loads the next video; payment belongs to rewardReceived, so a video closed
  // without a reward pays nothing.
  Subscribe(e.hidden, [](PluginController& p, const std::string&, const AdInfo&) { p.LoadRewardedAd(); });
  Subscribe(e.rewardReceived,
            [](PluginController& p, const std::string&, const AdReward&, const AdInfo&) { p.OnRewardReceived(); });
  LoadRewardedAd();
}

void PluginController::LoadInterstitial() {
  Guarded("Interstitial load", [&] { Sdk::Ads().Load(AdFormat::Interstitial, adUnitId); });
}

void PluginController::LoadRewardedAd() {
  Guarded("Rewarded load", [&] { Sdk::Ads().Load(AdFormat::Rewarded, adUnitIdReward); });
}

void PluginController::Update() {
  // A due break waits here without counting further, so missed breaks do not pile up.
  if (HaveShowInter) return;
  TimePush += Time::deltaTime();
  if (TimePush >= static_cast<float>(time_watchads)) {
    HaveShowInter = true;
    // Zeroed as the break falls due, so whoever lowers the flag later starts a whole new interval.
    TimePush = 0;
  }
}

// True means that a break was due, even when no overlay exists to start. HaveShowInter is left set
// because ShowAds does nothing without it.
bool PluginController::ShowAdsBreak() {
  if (!HaveShowInter) return false;
  if (WaitShowAds::Instance)
    WaitShowAds::Instance->Show();
  else
    Log::Warning("Ad break due but there is no countdown overlay");
  return true;
}

void PluginController::ShowAdsWhenRestart() {
  if (HaveShowInter && restart_ads != 0) ShowAdsBreak();
}

void PluginController::ShowAds() {
  if (!HaveShowInter) return;
  Log::Info("Show Inter Ads");
  bool ready = false;
  Guarded("Interstitial ready", [&] { ready = Sdk::Ads().IsReady(AdFormat::Interstitial, adUnitId); });
  // The flag is still up here, so a break with no ad loaded stays due and the next call tries
  // again.
  if (!ready) return;
  Log::Info("Show Inter Ads Ready");
  // Both flags change before Show: if displayFailed arrives during the call, its clearing of
  // IsShowing must not be overwritten afterwards.
  HaveShowInter = false;
  IsShowing = true;
  Guarded("Interstitial show", [&] { Sdk::Ads().Show(AdFormat::Interstitial, adUnitId); });
  if (AdjustTracking::Instance) AdjustTracking::Instance->RevenueInterstitialAds(adUnitId);
  if (AnalyticsController::Instance) AnalyticsController::Instance->LogEvent("watch_ads_interstitial");
  if (AdjustTracking::Instance) AdjustTracking::Instance->LogEvent("watch_ads_interstitial");
}

void PluginController::XemVideo(int ID) {
  Log::Info("XemVideo");
  // The reward callback passes no id on to OnRewardReceived, so the request is remembered here.
  video = ID;
  HaveShowInter = false;
  if (CheckHaveRewardAds()) {
    IsShowing = true;
    Guarded("Rewarded show", [&] { Sdk::Ads().Show(AdFormat::Rewarded, adUnitIdReward); });
  }
}

bool PluginController::CheckHaveRewardAds() {
  // Starts false, so a readiness check that fails counts as having no video.
  bool ready = false;
  Guarded("Rewarded ready", [&] { ready = Sdk::Ads().IsReady(AdFormat::Rewarded, adUnitIdReward); });
  return ready;
}

void PluginController::OnRewardReceived() {
  IsShowing = false;
  // No request is pending, so a second reward callback for the same video pays nothing.
  if (video == -1) return;
  int id = video;
  // Whatever the receiver does, the reward is no longer pending afterwards.
  struct ClearPending {
    int& video;
    ~ClearPending() { video = -1; }
  } clear{video};
  if (AdjustTracking::Instance) AdjustTracking::Instance->RevenueRewardAds(adUnitIdReward);
  // Keeps the kRewardEvents lookup within 0 to 6. Leaving here still resets video, through the
  // destructor of clear.
  if (id < 0 || id >= RewardId::Count) return;
  std::string event = kRewardEvents[id];
  if (!event.empty()) {
    if (AdjustTracking::Instance) AdjustTracking::Instance->LogEvent(event);
    if (AnalyticsController::Instance) AnalyticsController::Instance->LogEvent(event);
  }
  bool paid = false;
  Guarded("Reward receiver", [&] { paid = RewardReceivers::Pay(id); });
  if (!paid) Log::Info(Log::Cat("Reward ", id, " has no open game to receive it"));
}

// Receives the revenue events of the banner, the interstitial and the rewarded video, so one event
// shape serves all three.
void PluginController::OnAdRevenuePaid(const AdInfo& info) {
  Guarded("ad_impression", [&] {
    Sdk::Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(kPlatformName)},
                                                {"ad_source", info.networkName},
                                                {"ad_unit_name", info.adUnitId},
                                                {"ad_format", info.format},
                                                {"value", info.revenue},
                                                {"currency", std::string("USD")}});
  });
}

void PluginController::OnApplicationPause(bool paused) {
  if (paused) {
    Time::SetTimeScale(0);
    return;
  }
  // A return from an ad is not counted as an opening and never brings up an app-open ad on top of
  // the one just closed.
  if (IsShowing) {
    IsShowing = false;  // back from an ad: the focus change restores the time scale
    return;
  }
  CountOpenApp = CountOpenApp < kCounterCap ? CountOpenApp + 1 : CountOpenApp;
  bool haveOpenAd = false;
  Guarded("App-open ready", [&] { haveOpenAd = AppOpenManager::Instance().HaveOpenAds(); });
  // With open_ads_resume at 2, ordinary resumes one and two pass without an ad, and the third and
  // later ones show one if it is loaded. A value of 0 turns this off.
  if (open_ads_resume >= 1 && CountOpenApp > open_ads_resume && haveOpenAd) {
    // Marks the app-open ad as on screen, so the resume that follows it takes the branch above and
    // is not counted.
    IsShowing = true;
    Guarded("App-open show", [&] { AppOpenManager::Instance().ShowAdIfReady(); });
  }
  Time::SetTimeScale(1);
}

void PluginController::ShowBanner() {
  Guarded("Banner show", [&] { Sdk::Ads().ShowBanner(bannerAdUnitId); });
}

void PluginController::HideBanner() {
  Guarded("Banner hide", [&] { Sdk::Ads().HideBanner(bannerAdUnitId); });
}

void PluginController::LoadAndShowCmpFlow() {
  Guarded("Consent flow", [] { Sdk::Ads().ShowConsentFlowForExistingUsers([](const AdError*) {}); });
}

void PluginController::OnPushPermissionAnswer(bool granted) {
  Log::Info(granted ? "Push notification permission granted" : "Push notification permission denied");
}

void PluginController::RequestReview() { StartCoroutine(ReviewFlow()); }

// The launch needs the info that the request brings back, so the two steps wait in turn. A failed
// request ends the flow without a launch, and the outcome of the launch is not examined.
Routine PluginController::ReviewFlow() {
  auto request = Sdk::Review().RequestReviewFlow();
  co_await request;
  if (!request->error.empty()) co_return;
  auto launch = Sdk::Review().LaunchReviewFlow(request->info);
  co_await launch;
}

}  // namespace twelve
