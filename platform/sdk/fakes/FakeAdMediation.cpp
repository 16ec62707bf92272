// The mediation fake (see FakeAdMediation.h).
#include "platform/sdk/fakes/FakeAdMediation.h"

namespace twelve {

// Stands in for an ad service without completing anything by itself. Requests are mostly appended
// to calls, which both CountOf forms search, while banner settings go to fields of their own.
// Initialize only stores its callback: the service counts as initialized once the test calls
// FireReady. Readiness is kept per format, set by SetReady and cleared by Show.
void FakeAdMediation::Initialize(const std::string& key, std::function<void()> onReady) {
  calls.push_back({"Initialize", AdFormat::Banner, ""});
  sdkKey = key;
  onReady_ = std::move(onReady);
}

void FakeAdMediation::FireReady() {
  // The flag is set before the callback runs, so code inside it already sees IsInitialized as
  // true.
  initialized = true;
  if (onReady_) onReady_();
}

void FakeAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
  calls.push_back({"CreateBanner", AdFormat::Banner, adUnitId});
}
void FakeAdMediation::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
  // Kept by parameter name alone: the ad unit is ignored and a later value replaces an earlier
  // one.
  bannerParameters[key] = value;
}
void FakeAdMediation::SetBannerBackgroundColor(const std::string&, Color colour) { bannerColour = colour; }
void FakeAdMediation::ShowBanner(const std::string& adUnitId) { calls.push_back({"ShowBanner", AdFormat::Banner, adUnitId}); }
void FakeAdMediation::HideBanner(const std::string& adUnitId) { calls.push_back({"HideBanner", AdFormat::Banner, adUnitId}); }
void FakeAdMediation::Load(AdFormat format, const std::string& adUnitId) { calls.push_back({"Load", format, adUnitId}); }
bool FakeAdMediation::IsReady(AdFormat format, const std::string&) const {
  auto it = ready_.find(format);
  // A format the test has never set counts as not ready.
  return it != ready_.end() && it->second;
}
void FakeAdMediation::Show(AdFormat format, const std::string& adUnitId) {
  calls.push_back({"Show", format, adUnitId});
  // Showing uses up the ad, so the test must call SetReady again before the next one.
  ready_[format] = false;
}

void FakeAdMediation::ShowConsentFlowForExistingUsers(std::function<void(const AdError* error)> done) {
  // There is no format to record here, so Banner fills the field; a count by format has to ask for
  // Banner.
  calls.push_back({"ShowConsentFlow", AdFormat::Banner, ""});
  consentDone = std::move(done);
}

int FakeAdMediation::CountOf(const std::string& what, AdFormat format) const {
  int n = 0;
  for (auto& c : calls) n += (c.what == what && c.format == format) ? 1 : 0;
  return n;
}
int FakeAdMediation::CountOf(const std::string& what) const {
  int n = 0;
  for (auto& c : calls) n += c.what == what ? 1 : 0;
  return n;
}

AdInfo FakeAdMediation::InfoOf(AdFormat format) const {
  AdInfo info;
  info.format = AdFormatName(format);
  info.networkName = "FakeNetwork";
  info.adUnitId = "unit";
  info.revenue = 0.5;
  info.placement = "placement";
  return info;
}

}  // namespace twelve
