// The remote-configuration stand-in: the "server" is remote-config.json in the data folder (one JSON
// object of keys and values), read on a worker task. A missing or unreadable file is a failed fetch.
// Completions run on the worker thread, as a real service's may. It must be owned by a shared_ptr
// (the worker tasks keep it alive).
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/sdk/RemoteConfigService.h"

namespace twelve {

class LocalRemoteConfig : public RemoteConfigService, public std::enable_shared_from_this<LocalRemoteConfig> {
 public:
  static constexpr const char* kFile = "remote-config.json";

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) override;
  ConfigInfo Info() const override;
  void Activate(std::function<void(bool changed)> done) override;
  ConfigValue GetValue(const std::string& key) const override;
  void ResetState() override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool haveFetched_ = false;
  ConfigInfo info_;
};

}  // namespace twelve
