// A remote-configuration fake for tests: holds each step's completions (every client's, in the order
// asked) until the test completes them, and then runs them on another thread, as a real service's
// continuation may run.
#pragma once

#include <mutex>
#include <vector>

#include "platform/sdk/RemoteConfigService.h"

namespace twelve {

class FakeRemoteConfig : public RemoteConfigService {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) override;
  ConfigInfo Info() const override;
  void Activate(std::function<void(bool changed)> done) override;
  ConfigValue GetValue(const std::string& key) const override;

  // Each runs the held completions of its step, in order, on a worker thread and waits for them; false
  // when none is held.
  bool CompleteDependencies(DependencyStatus status);
  bool CompleteDefaults();
  // `values` become what GetValue returns once activation completes (values are the service's texts).
  bool CompleteFetch(FetchTaskResult result, ConfigInfo info, std::map<std::string, std::string> values = {});
  bool CompleteActivation();

  std::map<std::string, ConfigDefault> defaults;
  double lastCacheExpiration = -1;
  int fetches = 0;
  int activations = 0;

 private:
  static void OnWorker(const std::function<void()>& fn);
  mutable std::mutex mutex_;
  std::vector<std::function<void(DependencyStatus)>> dependencies_;
  std::vector<std::function<void()>> defaultsDone_;
  std::vector<std::function<void(FetchTaskResult)>> fetchDone_;
  std::vector<std::function<void(bool)>> activateDone_;
  ConfigInfo info_;
  std::map<std::string, std::string> fetched_, active_;
};

}  // namespace twelve
