// A mediation fake for tests: records every call, reports "ready" as the test sets it, and lets the
// test fire any callback itself.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/sdk/AdMediation.h"

namespace twelve {

class FakeAdMediation : public AdMediation {
 public:
  struct Call {
    std::string what;  // "Initialize", "CreateBanner", "ShowBanner", "HideBanner", "Load", "Show", ...
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
  };

  void Initialize(const std::string& sdkKey, std::function<void()> onReady) override;
  bool IsInitialized() const override { return initialized; }
  AdFormatEvents& Events(AdFormat format) override { return events_[static_cast<int>(format)]; }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color colour) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  // Recorded as "ShowConsentFlow"; the test ends it with consentDone.
  void ShowConsentFlowForExistingUsers(std::function<void(const AdError* error)> done) override;

  // Test controls.
  void FireReady();
  void SetReady(AdFormat format, bool ready) { ready_[format] = ready; }
  int CountOf(const std::string& what, AdFormat format) const;
  int CountOf(const std::string& what) const;
  AdInfo InfoOf(AdFormat format) const;

  std::vector<Call> calls;
  std::string sdkKey;
  bool initialized = false;
  std::map<std::string, std::string> bannerParameters;
  std::function<void(const AdError* error)> consentDone;
  Color bannerColour;

 private:
  std::function<void()> onReady_;
  AdFormatEvents events_[4];
  std::map<AdFormat, bool> ready_;
};

}  // namespace twelve
