// The remote-configuration fake (see FakeRemoteConfig.h).
#include "platform/sdk/fakes/FakeRemoteConfig.h"

#include <thread>
#include <utility>

namespace twelve {

void FakeRemoteConfig::OnWorker(const std::function<void()>& fn) {
  std::thread worker(fn);
  worker.join();
}

void FakeRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  dependencies_ = std::move(done);
}
void FakeRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& d, std::function<void()> done) {
  defaults = d;
  defaultsDone_ = std::move(done);
}
void FakeRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) {
  lastCacheExpiration = cacheExpirationSeconds;
  ++fetches;
  fetchDone_ = std::move(done);
}
void FakeRemoteConfig::Activate(std::function<void(bool)> done) {
  ++activations;
  activateDone_ = std::move(done);
}

ConfigInfo FakeRemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

ConfigValue FakeRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto it = active_.find(key); it != active_.end()) return {ConfigValue::Source::Remote, it->second};
  return {};
}

bool FakeRemoteConfig::CompleteDependencies(DependencyStatus status) {
  auto fn = std::exchange(dependencies_, nullptr);
  if (!fn) return false;
  OnWorker([&] { fn(status); });
  return true;
}

bool FakeRemoteConfig::CompleteDefaults() {
  auto fn = std::exchange(defaultsDone_, nullptr);
  if (!fn) return false;
  OnWorker(fn);
  return true;
}

bool FakeRemoteConfig::CompleteFetch(FetchTaskResult result, ConfigInfo info, std::map<std::string, std::string> values) {
  auto fn = std::exchange(fetchDone_, nullptr);
  if (!fn) return false;
  {
    std::lock_guard lock(mutex_);
    info_ = info;
    fetched_ = std::move(values);
  }
  OnWorker([&] { fn(result); });
  return true;
}

bool FakeRemoteConfig::CompleteActivation() {
  auto fn = std::exchange(activateDone_, nullptr);
  if (!fn) return false;
  {
    std::lock_guard lock(mutex_);
    active_ = fetched_;
  }
  OnWorker([&] { fn(true); });
  return true;
}

}  // namespace twelve
