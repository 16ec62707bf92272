// The remote-configuration fake (see FakeRemoteConfig.h).
#include "platform/sdk/fakes/FakeRemoteConfig.h"

#include <thread>
#include <utility>

namespace twelve {

// Splits each asynchronous step in two: the request stores its callback, and the matching Complete
// call later runs it on a worker thread. Fetched values pass through two maps, fetched_ after
// CompleteFetch and active_ after CompleteActivation, and GetValue reads only the second. The
// mutex guards these maps and info_, since callbacks may read them from the worker.
void FakeRemoteConfig::OnWorker(const std::function<void()>& fn) {
  std::thread worker(fn);
  // Waiting here means a callback's effects are visible to the test as soon as the Complete call
  // returns.
  worker.join();
}

void FakeRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  dependencies_.push_back(std::move(done));
}
void FakeRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& d, std::function<void()> done) {
  defaults = d;
  defaultsDone_.push_back(std::move(done));
}
void FakeRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) {
  lastCacheExpiration = cacheExpirationSeconds;
  ++fetches;
  fetchDone_.push_back(std::move(done));
}
void FakeRemoteConfig::Activate(std::function<void(bool)> done) {
  ++activations;
  activateDone_.push_back(std::move(done));
}

ConfigInfo FakeRemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

ConfigValue FakeRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto it = active_.find(key); it != active_.end()) return {ConfigValue::Source::Remote, it->second};
  // Defaults are not consulted: a key that has not been activated gives a default-built
  // ConfigValue.
  return {};
}

// The held completions are taken first, so one that asks for the next step is held for the next call.
template <class Fn, class Call>
static bool RunAll(std::vector<Fn>& held, Call call) {
  std::vector<Fn> fns = std::exchange(held, {});
  for (auto& fn : fns)
    if (fn) call(fn);
  return !fns.empty();
}

bool FakeRemoteConfig::CompleteDependencies(DependencyStatus status) {
  return RunAll(dependencies_, [&](auto& fn) { OnWorker([&] { fn(status); }); });
}

bool FakeRemoteConfig::CompleteDefaults() {
  return RunAll(defaultsDone_, [&](auto& fn) { OnWorker(fn); });
}

bool FakeRemoteConfig::CompleteFetch(FetchTaskResult result, ConfigInfo info, std::map<std::string, std::string> values) {
  // With no fetch waiting, the stored info and values stay untouched.
  if (fetchDone_.empty()) return false;
  {
    // The lock must end before the callbacks run. One that calls Info or GetValue on the worker
    // would otherwise wait for this thread, which is itself waiting in join.
    std::lock_guard lock(mutex_);
    info_ = info;
    fetched_ = std::move(values);
  }
  return RunAll(fetchDone_, [&](auto& fn) { OnWorker([&] { fn(result); }); });
}

bool FakeRemoteConfig::CompleteActivation() {
  if (activateDone_.empty()) return false;
  {
    std::lock_guard lock(mutex_);
    // Replaces the whole active set: after {a} and then {b} are fetched and activated, a is gone.
    active_ = fetched_;
  }
  return RunAll(activateDone_, [&](auto& fn) { OnWorker([&] { fn(true); }); });
}

}  // namespace twelve
