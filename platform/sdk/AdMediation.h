// The ad-mediation service as the app sees it: an SDK key and initialisation, a banner, and the
// interstitial, rewarded and app-open formats with load, ready and show, each with its callbacks.
// Every callback arrives on the main thread.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/sdk/SdkEvent.h"

namespace twelve {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* AdFormatName(AdFormat format);

// What the service reports about one ad.
struct AdInfo {
  std::string adUnitId;
  std::string format;       // the service's format name ("BANNER", "INTER", "REWARDED", "APPOPEN")
  std::string networkName;  // the ad network that served it
  std::string placement;
  double revenue = 0;       // in US dollars
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The callbacks of one format. The banner uses loaded, loadFailed, clicked, revenuePaid, expanded and
// collapsed; the full-screen formats use the rest (rewardReceived only for rewarded videos).
struct AdFormatEvents {
  SdkEvent<const std::string&, const AdInfo&> loaded;
  SdkEvent<const std::string&, const AdError&> loadFailed;
  SdkEvent<const std::string&, const AdInfo&> displayed;
  SdkEvent<const std::string&, const AdInfo&> clicked;
  SdkEvent<const std::string&, const AdInfo&> hidden;
  SdkEvent<const std::string&, const AdError&, const AdInfo&> displayFailed;
  SdkEvent<const std::string&, const AdInfo&> revenuePaid;
  SdkEvent<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
  SdkEvent<const std::string&, const AdInfo&> expanded;
  SdkEvent<const std::string&, const AdInfo&> collapsed;
  void Clear();
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // Starts the service with its key; onReady runs (on the main thread) once it can serve ads.
  virtual void Initialize(const std::string& sdkKey, std::function<void()> onReady) = 0;
  virtual bool IsInitialized() const = 0;
  virtual AdFormatEvents& Events(AdFormat format) = 0;

  // The banner: created (and loaded) once, then shown or hidden.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color colour) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Full-screen formats. Load reports loaded or loadFailed later; Show of an ad that is not ready
  // reports displayFailed.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  // Shows the privacy consent form to a player who already uses the app; `done` runs on the main
  // thread, with the error when the form could not be shown (nullptr otherwise).
  virtual void ShowConsentFlowForExistingUsers(std::function<void(const AdError* error)> done) = 0;

  // Advances the service's own clock; called once a frame with the real frame time.
  virtual void Update(float /*realDeltaSeconds*/) {}
  // Forgets ads, timers and subscribers (between tests, at an engine reset).
  virtual void ResetState() {}
};

}  // namespace twelve
