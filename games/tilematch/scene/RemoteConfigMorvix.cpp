#include "games/tilematch/scene/RemoteConfigMorvix.h"

#include <cmath>

#include "games/tilematch/scene/Preference.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Tasks.h"
#include "platform/sdk/Sdk.h"

namespace twelve::tilematch {

void RemoteConfigMorvix::Start() {
  Ref<RemoteConfigMorvix> self(this);
  Sdk::RemoteConfig().CheckAndFixDependencies([self](DependencyStatus status) {
    MainThread::Post([self, status] {
      if (RemoteConfigMorvix* c = self.get()) c->OnDependencies(status);
    });
  });
}

void RemoteConfigMorvix::OnDependencies(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) return;
  isInitialized = true;
  Ref<RemoteConfigMorvix> self(this);
  Sdk::RemoteConfig().Fetch(0, [self](FetchTaskResult) {
    MainThread::Post([self] {
      if (RemoteConfigMorvix* c = self.get()) c->OnFetched();
    });
  });
}

void RemoteConfigMorvix::OnFetched() {
  RemoteConfigService& service = Sdk::RemoteConfig();
  if (service.Info().lastFetchStatus != LastFetchStatus::Success) return;
  // The game goes on meanwhile; the value is read once the fetched values are the active ones, so it is
  // this fetch's and not the last run's.
  Ref<RemoteConfigMorvix> self(this);
  service.Activate([self](bool) {
    MainThread::Post([self] {
      if (RemoteConfigMorvix* c = self.get()) c->OnActivated();
    });
  });
}

void RemoteConfigMorvix::OnActivated() {
  RemoteConfigService& service = Sdk::RemoteConfig();
  std::optional<double> value = service.GetValue("time_watchads").DoubleValue();
  // Read as a whole number of seconds; a value that is not one keeps what the record holds.
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 9.0e18) {
    if (service.GetValue("time_watchads").HasValue()) Log::Warning("Tile match: remote time_watchads is not a number; kept");
    return;
  }
  Preference::Instance().dataGame.Config.TimeCanWatchAds = static_cast<float>(static_cast<long long>(*value));
}

}  // namespace twelve::tilematch
