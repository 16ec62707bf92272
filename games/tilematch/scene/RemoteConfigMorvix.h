// The tile scene's own remote-configuration client: once the service is available it fetches and copies
// "time_watchads" into the record's `GameConfig.TimeCanWatchAds`, where it is only stored (the ad service
// paces its breaks from the same key itself).
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/RemoteConfigService.h"

namespace twelve::tilematch {

class RemoteConfigMorvix : public Component {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isInitialized = false;

  void Start() override;

 private:
  void OnDependencies(DependencyStatus status);
  void OnFetched();
  void OnActivated();
};

}  // namespace twelve::tilematch
