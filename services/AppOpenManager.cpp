// The app-open ad (see AppOpenManager.h).
#include "services/AppOpenManager.h"

#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"

namespace twelve {

// Keeps one manager for the whole run, with the unit id read from the settings when it is made.
AppOpenManager& AppOpenManager::Instance() {
  static AppOpenManager m;
  return m;
}

AppOpenManager::AppOpenManager() : AppOpenAdUnitId(ServiceSettings::Get().appOpenAdUnitId) {}

bool AppOpenManager::HaveOpenAds() const { return Sdk::Ads().IsReady(AdFormat::AppOpen, AppOpenAdUnitId); }

void AppOpenManager::ShowAdIfReady() {
  // This return starts no load, so the first ad has to come from a direct LoadOpenAds call.
  if (!HaveOpenAds()) return;
  Sdk::Ads().Show(AdFormat::AppOpen, AppOpenAdUnitId);
  LoadOpenAds();
}

void AppOpenManager::LoadOpenAds() { Sdk::Ads().Load(AdFormat::AppOpen, AppOpenAdUnitId); }

}  // namespace twelve
