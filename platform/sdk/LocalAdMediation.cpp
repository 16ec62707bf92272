// The ad-mediation stand-in (see LocalAdMediation.h).
#include "platform/sdk/LocalAdMediation.h"

#include <algorithm>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Log.h"

namespace twelve {

// Plays an ad network with timers instead of a server: requests queue a callback, and Update
// counts them down in real time and fires the format's events. Each pair of format and unit id has
// a slot that Load marks loading, FinishLoad marks ready or reports as failed, and Show uses up. A
// full-screen ad then lives in showing_ until CloseAd empties it, while a banner skips Show and is
// visible when its shown flag and its slot's ready flag are both set. Loads fail until Initialize
// has finished, and no load finishes unless Update is called.
const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  // Reached by a format without a case above, so a new enumerator reports this name until it gets
  // one.
  return "UNKNOWN";
}

void AdFormatEvents::Clear() {
  loaded.Clear();
  loadFailed.Clear();
  displayed.Clear();
  clicked.Clear();
  hidden.Clear();
  displayFailed.Clear();
  revenuePaid.Clear();
  rewardReceived.Clear();
  expanded.Clear();
  collapsed.Clear();
}

namespace {
// What one impression of each format earns in the stand-in, in US dollars.
double RevenueOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return 0.0004;
    case AdFormat::Interstitial: return 0.0042;
    case AdFormat::Rewarded: return 0.0125;
    case AdFormat::AppOpen: return 0.0031;
  }
  return 0;
}
}  // namespace

LocalAdMediation::LocalAdMediation() = default;

// Out-of-range rates are pulled in: 1.7 becomes 1 and -0.2 becomes 0. At 0 FinishLoad draws no
// random number, so the seeded sequence does not advance.
void LocalAdMediation::SetFailureRate(float rate) { failureRate_ = std::clamp(rate, 0.0f, 1.0f); }

AdInfo LocalAdMediation::InfoFor(AdFormat format, const std::string& adUnitId) const {
  AdInfo info;
  info.adUnitId = adUnitId;
  info.format = AdFormatName(format);
  info.networkName = "Local Test Network";
  info.revenue = RevenueOf(format);
  return info;
}

void LocalAdMediation::Initialize(const std::string& sdkKey, std::function<void()> onReady) {
  if (initialized_ || initializing_) {
    // The callback goes through a timer even when nothing is left to do, so it runs in a later
    // Update and not inside this call.
    if (initialized_ && onReady) After(0, std::move(onReady));
    return;
  }
  // Neither flag is set here, so a later call with a key can still start the mediation.
  if (sdkKey.empty()) {
    Log::Error("Ad mediation: no SDK key configured; ads stay off");
    return;
  }
  initializing_ = true;
  After(timings_.initDelay, [this, onReady = std::move(onReady)] {
    // Both flags change before the callback, which may therefore call Load straight away.
    initializing_ = false;
    initialized_ = true;
    if (onReady) onReady();
  });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
  // One banner unit is tracked at a time: a new one replaces the old, and the other banner methods
  // ignore calls for a different id. bannerShown_ is kept, so if a banner was on, the new one
  // appears as soon as its slot is ready.
  bannerUnit_ = adUnitId;
  bannerRevenuePaid_ = false;
  Load(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
  if (adUnitId == bannerUnit_) bannerParameters_[key] = value;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color colour) {
  if (adUnitId == bannerUnit_) bannerColour_ = colour;
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
  if (adUnitId != bannerUnit_) return;
  bannerShown_ = true;
  // Showing and loading can finish in either order, so both this method and FinishLoad try to pay;
  // whichever comes last finds the banner visible.
  PayBannerRevenueIfShown();
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
  if (adUnitId == bannerUnit_) bannerShown_ = false;
}

bool LocalAdMediation::BannerVisible() const {
  if (!bannerShown_ || bannerUnit_.empty()) return false;
  auto it = slots_.find({AdFormat::Banner, bannerUnit_});
  return it != slots_.end() && it->second.ready;
}

Color LocalAdMediation::BannerBackground() const { return bannerColour_; }

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  if (!initialized_) {
    // The failure arrives in a later Update, like a real answer. No slot is created, so
    // PendingLoads does not count the attempt.
    After(0, [this, format, adUnitId] {
      Events(format).loadFailed.Fire(adUnitId, AdError{-1, "the SDK is not initialised"});
    });
    return;
  }
  // The slot is created on first use. Its ready flag is left alone, so an ad loaded earlier can
  // still be shown while this load runs, and even if it fails.
  Slot& slot = slots_[{format, adUnitId}];
  if (slot.loading) return;  // one load at a time per unit, as the real service does
  slot.loading = true;
  After(timings_.loadDelay, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void LocalAdMediation::FinishLoad(AdFormat format, const std::string& adUnitId) {
  Slot& slot = slots_[{format, adUnitId}];
  // Cleared before any event fires; otherwise a handler that retries with Load would be turned
  // away as already loading.
  slot.loading = false;
  if (failureRate_ > 0 && rng_.Value() < failureRate_) {
    Events(format).loadFailed.Fire(adUnitId, AdError{204, "no fill"});
    return;
  }
  // Set before the event, so a handler of loaded can call Show at once.
  slot.ready = true;
  Events(format).loaded.Fire(adUnitId, InfoFor(format, adUnitId));
  if (format == AdFormat::Banner) PayBannerRevenueIfShown();
}

void LocalAdMediation::PayBannerRevenueIfShown() {
  if (!BannerVisible() || bannerRevenuePaid_) return;
  // Raised before the event, so a handler that calls ShowBanner again does not cause a second
  // payment.
  bannerRevenuePaid_ = true;
  Events(AdFormat::Banner).revenuePaid.Fire(bannerUnit_, InfoFor(AdFormat::Banner, bannerUnit_));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto it = slots_.find({format, adUnitId});
  return it != slots_.end() && it->second.ready;
}

int LocalAdMediation::PendingLoads() const {
  int n = 0;
  for (auto& [key, slot] : slots_) n += slot.loading ? 1 : 0;
  return n;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
  AdInfo info = InfoFor(format, adUnitId);
  // Banners are refused here because they have their own show and hide calls. When an ad is
  // already on screen, that reason is reported even if the requested one is not ready either.
  if (format == AdFormat::Banner || showing_ || !IsReady(format, adUnitId)) {
    AdError error{-23, showing_ ? "another ad is on screen" : "the ad is not ready"};
    After(0, [this, format, adUnitId, error, info] { Events(format).displayFailed.Fire(adUnitId, error, info); });
    return;
  }
  slots_[{format, adUnitId}].ready = false;  // an ad is shown once
  // The screen is taken at once although the displayed event waits for the next Update, so a
  // second Show in the same frame fails with "another ad is on screen".
  showing_ = ShownAd{format, info, 0, false};
  After(0, [this, format, adUnitId, info] {
    Events(format).displayed.Fire(adUnitId, info);
    Events(format).revenuePaid.Fire(adUnitId, info);
    // The ad's own screen covers the app, as on a phone.
    AppLifecycle::Pause();
  });
}

// With the default timings an interstitial at 2.9 seconds cannot be closed and at 3.0 it can.
// CloseAd relies on the false for an empty showing_ before it reads the ad.
bool LocalAdMediation::CanClose() const {
  if (!showing_) return false;
  switch (showing_->format) {
    case AdFormat::Interstitial: return showing_->elapsed >= timings_.interstitialClosableAfter;
    case AdFormat::AppOpen: return showing_->elapsed >= timings_.appOpenClosableAfter;
    default: return true;  // a rewarded video can be left early, without its reward
  }
}

float LocalAdMediation::SecondsLeft() const {
  if (!showing_) return 0;
  // For a rewarded ad this counts down to the reward and not to the close button, which CanClose
  // allows from the start. An app-open ad at 0.5 seconds has 2.0 - 0.5 = 1.5 left; past the end
  // the result stays 0.
  float end = showing_->format == AdFormat::Interstitial ? timings_.interstitialClosableAfter
              : showing_->format == AdFormat::AppOpen    ? timings_.appOpenClosableAfter
                                                         : timings_.rewardedLength;
  return std::max(0.0f, end - showing_->elapsed);
}

void LocalAdMediation::CloseAd() {
  if (!CanClose()) return;
  // Copied because the reset destroys the shown ad, whose unit and info the event still needs. The
  // screen is freed and the app brought back before hidden fires, so a handler can show another
  // ad.
  ShownAd closed = *showing_;
  showing_.reset();
  AppLifecycle::ComeBack();
  Events(closed.format).hidden.Fire(closed.info.adUnitId, closed.info);
}

void LocalAdMediation::ClickAd() {
  if (showing_) Events(showing_->format).clicked.Fire(showing_->info.adUnitId, showing_->info);
}

void LocalAdMediation::Update(float realDeltaSeconds) {
  // A negative delta counts as 0, so it cannot lengthen a timer or take time off the shown ad.
  float dt = std::max(0.0f, realDeltaSeconds);
  if (showing_) {
    showing_->elapsed += dt;
    if (showing_->format == AdFormat::Rewarded && !showing_->rewarded &&
        showing_->elapsed >= timings_.rewardedLength) {
      // The flag keeps the reward to one per ad, and the info is copied because a handler may call
      // CloseAd, which destroys the original while the event is still using it.
      showing_->rewarded = true;
      AdInfo info = showing_->info;
      Events(AdFormat::Rewarded).rewardReceived.Fire(info.adUnitId, AdReward{"coins", 1}, info);
    }
  }
  // Due timers run in the order they were set; the ones they set run from the next frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    it->left -= dt;
    // A timer set with 0 is due even in a frame of zero length. The 0.5 second start delay with
    // frames of 0.25 goes to 0.25 and then 0, so it runs in the second frame.
    if (it->left <= 0) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // Run only after the walk over timers_ has ended: callbacks add timers, which could invalidate
  // the iterator if they ran inside the loop.
  for (auto& t : due) t.fn();
}

void LocalAdMediation::ResetState() {
  initialized_ = initializing_ = false;
  for (auto& e : events_) e.Clear();
  slots_.clear();
  // Drops loads in progress and events not yet reported. The timings, the failure rate and the
  // random generator keep their settings.
  timers_.clear();
  showing_.reset();
  bannerUnit_.clear();
  bannerShown_ = bannerRevenuePaid_ = false;
  bannerColour_ = Color::White();
  bannerParameters_.clear();
}

// The stand-in has no consent form of its own: the flow ends at once, as it does on a device where no
// consent is required.
void LocalAdMediation::ShowConsentFlowForExistingUsers(std::function<void(const AdError* error)> done) {
  Log::Info("Ad mediation: no consent form is needed here");
  // Called before this method returns, not through a timer; the null pointer means there was no
  // error.
  if (done) done(nullptr);
}

}  // namespace twelve
