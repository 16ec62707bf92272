// The service registry (see Sdk.h).
#include "platform/sdk/Sdk.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/SystemUrlOpener.h"
#include "platform/sdk/UciChessEngine.h"

namespace twelve {

namespace {
// Holds one shared pointer per service and fills an empty slot with its default implementation
// when the service is first asked for. Accessors go through Get and the Install overloads through
// Put; both call Hook first, so the engine hooks are registered before a slot is filled. The hooks
// look up the registry when they run and so act on whatever is installed at that moment. A
// reference from an accessor owns nothing: replacing the service can destroy the object behind it.
struct Registry {
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<RemoteConfigService> remoteConfig;
  std::shared_ptr<NotificationCentre> notifications;
  std::shared_ptr<ReviewService> review;
  std::shared_ptr<UrlOpener> urls;
  std::shared_ptr<Haptics> haptics;
  std::shared_ptr<ChessEngineService> chessEngine;
  bool hooked = false;
};

// Never destroyed: engine hooks may still run during static destruction.
Registry& R() {
  static Registry* r = new Registry;
  return *r;
}

void Hook() {
  Registry& r = R();
  // The flag stays set, even through InstallLocal. A second registration would advance the ad and
  // review clocks twice a frame.
  if (r.hooked) return;
  r.hooked = true;
  Engine::AddHook(Engine::Hook::BeforeFrame, [] {
    float dt = Time::unscaledDeltaTime();
    // The slot is tested directly instead of through Get, so a service that was not asked for is
    // not created just to be updated.
    if (R().ads) R().ads->Update(dt);
    if (R().review) R().review->Update(dt);
  });
  Engine::AddHook(Engine::Hook::Reset, [] {
    // A reset keeps the installed objects and clears only their state.
    Registry& reg = R();
    if (reg.ads) reg.ads->ResetState();
    if (reg.analytics) reg.analytics->ResetState();
    if (reg.attribution) reg.attribution->ResetState();
    if (reg.remoteConfig) reg.remoteConfig->ResetState();
    if (reg.notifications) reg.notifications->ResetState();
    if (reg.review) reg.review->ResetState();
    if (reg.urls) reg.urls->ResetState();
    if (reg.chessEngine) reg.chessEngine->ResetState();
  });
}

template <class T, class Local>
T& Get(std::shared_ptr<T>& slot) {
  Hook();
  if (!slot) slot = std::make_shared<Local>();
  return *slot;
}
template <class T>
void Put(std::shared_ptr<T>& slot, std::shared_ptr<T> service) {
  Hook();
  // The previous service is destroyed here unless someone else still shares it.
  slot = std::move(service);
}
}  // namespace

AdMediation& Sdk::Ads() { return Get<AdMediation, LocalAdMediation>(R().ads); }
AnalyticsService& Sdk::Analytics() { return Get<AnalyticsService, LocalAnalytics>(R().analytics); }
AttributionService& Sdk::Attribution() { return Get<AttributionService, LocalAttribution>(R().attribution); }
RemoteConfigService& Sdk::RemoteConfig() { return Get<RemoteConfigService, LocalRemoteConfig>(R().remoteConfig); }
NotificationCentre& Sdk::Notifications() { return Get<NotificationCentre, LocalNotifications>(R().notifications); }
ReviewService& Sdk::Review() { return Get<ReviewService, LocalReview>(R().review); }
UrlOpener& Sdk::Urls() { return Get<UrlOpener, SystemUrlOpener>(R().urls); }
Haptics& Sdk::Haptic() { return Get<Haptics, LogHaptics>(R().haptics); }
std::shared_ptr<ChessEngineService> Sdk::ChessEngine() {
  // Get is called only to fill the slot; the pointer is then copied so that the caller becomes an
  // owner too.
  Get<ChessEngineService, UciChessEngine>(R().chessEngine);
  return R().chessEngine;
}

void Sdk::Install(std::shared_ptr<AdMediation> s) { Put(R().ads, std::move(s)); }
void Sdk::Install(std::shared_ptr<AnalyticsService> s) { Put(R().analytics, std::move(s)); }
void Sdk::Install(std::shared_ptr<AttributionService> s) { Put(R().attribution, std::move(s)); }
void Sdk::Install(std::shared_ptr<RemoteConfigService> s) { Put(R().remoteConfig, std::move(s)); }
void Sdk::Install(std::shared_ptr<NotificationCentre> s) { Put(R().notifications, std::move(s)); }
void Sdk::Install(std::shared_ptr<ReviewService> s) { Put(R().review, std::move(s)); }
void Sdk::Install(std::shared_ptr<UrlOpener> s) { Put(R().urls, std::move(s)); }
void Sdk::Install(std::shared_ptr<Haptics> s) { Put(R().haptics, std::move(s)); }
void Sdk::Install(std::shared_ptr<ChessEngineService> s) { Put(R().chessEngine, std::move(s)); }

void Sdk::InstallLocal() {
  Registry& r = R();
  Hook();
  // Emptying the slots is enough: the next accessor call builds a new default. Until then LocalAds
  // and LocalReviews return null.
  r.ads.reset();
  r.analytics.reset();
  r.attribution.reset();
  r.remoteConfig.reset();
  r.notifications.reset();
  r.review.reset();
  r.urls.reset();
  r.haptics.reset();
  r.chessEngine.reset();
}

// Reads the slot without filling it, so the result is also null before the first call to Ads.
LocalAdMediation* Sdk::LocalAds() { return dynamic_cast<LocalAdMediation*>(R().ads.get()); }
LocalReview* Sdk::LocalReviews() { return dynamic_cast<LocalReview*>(R().review.get()); }

}  // namespace twelve
