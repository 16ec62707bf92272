// The remote-configuration client: once a launch it checks the service, sets defaults, fetches without a
// cache, activates, and then copies the seven ad and home-screen values into the ad service, stores them
// for the next launch and lets the home screen lay out its banner space again. Each step's completion is
// handed to the main thread before it touches anything.
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/RemoteConfigService.h"

namespace twelve {

class MyFireBaseRemoteConfig : public Component {
 public:
  void Start() override;
  // Starts a fetch (and, when it succeeds, the activation that follows); nothing in the app calls it.
  void FetchFireBase() { FetchDataAsync(); }

  // How a remote number (an interval or a count) becomes an int: truncated toward zero and clamped to
  // INT_MAX; a missing value, a NaN or a negative number keeps `current`.
  static int RemoteInt(const ConfigValue& value, int current);
  // How a remote flag becomes an int: 1 or 0; a missing or unreadable value keeps `current`.
  static int RemoteFlag(const ConfigValue& value, int current);

 private:
  void OnDependencies(DependencyStatus status);
  void FetchDataAsync();
  void OnFetched(FetchTaskResult result);
  void OnActivated(ConfigInfo info);
};

}  // namespace twelve
