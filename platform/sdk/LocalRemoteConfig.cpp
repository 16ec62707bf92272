// The remote-configuration stand-in (see LocalRemoteConfig.h).
#include "platform/sdk/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Tasks.h"
#include "platform/store/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/JsonDocument.h"

namespace twelve {

namespace {
// Serves settings through three maps: SetDefaults fills defaults_, Fetch reads the file into
// fetched_, and Activate copies that to active_. A fetched value stays invisible to GetValue until
// Activate has run, so callers wait for the fetch to complete before activating. The setters and
// fetches run as tasks, and the maps are read and written under mutex_. Completions are called
// after the lock is released, so they can call back into the object.
constexpr size_t kMaxFileBytes = 1 << 20;
// The service keeps every value as text.
std::string TextOf(const nlohmann::json& v) {
  // Returned as it is, because dump would put quotes around it. Other values become their JSON
  // text: 3 gives "3" and true gives "true".
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}
std::string TextOf(const ConfigDefault& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // Numbers go through the JSON writer so that a default and a file value of the same number
        // and type read the same.
        if constexpr (std::is_same_v<T, std::string>) return x;
        else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
        else return nlohmann::json(x).dump();
      },
      v);
}
}  // namespace

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  Tasks::Run([done = std::move(done)] {
    if (done) done(DependencyStatus::Available);
  });
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                                    std::function<void()> done) {
  std::map<std::string, std::string> texts;
  for (auto& [k, v] : defaults) texts[k] = TextOf(v);
  // The task holds a shared pointer, so the object outlives the work even if its owner lets go
  // first.
  auto self = shared_from_this();
  Tasks::Run([self, texts = std::move(texts), done = std::move(done)] {
    {
      std::lock_guard lock(self->mutex_);
      // Replaces the whole set: a key given in an earlier call and absent from this one has no
      // default any more.
      self->defaults_ = texts;
    }
    // Outside the lock's scope, since a std::mutex cannot be locked twice by one thread and a
    // completion that calls GetValue would need it.
    if (done) done();
  });
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) {
  // Resolved here: the data folder is the main thread's setting.
  auto path = DataFolder::Resolve(kFile);
  auto self = shared_from_this();
  Tasks::Run([self, path, cacheExpirationSeconds, done = std::move(done)] {
    auto now = std::chrono::system_clock::now();
    FetchTaskResult result;
    {
      std::lock_guard lock(self->mutex_);
      // With an expiry of 3600 seconds, a successful fetch 600 seconds ago is reused: the file is
      // not read and the result is not faulted. An expiry of 0 forces a read.
      bool cached = cacheExpirationSeconds > 0 && self->haveFetched_ &&
                    now - self->info_.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds);
      if (!cached) {
        // Only a regular file of bounded size is read: a pipe put in its place must not hang the
        // worker (and with it the quit), nor a huge file fill the memory.
        JsonDocument doc;
        const bool read = path && doc.Load(*path, kMaxFileBytes) && doc.value().is_object();
        // A missing file is a failed fetch without a warning; the log line is for a file that
        // exists but cannot be used.
        if (path && !read && Files::Exists(*path))
          Log::Warning(Log::Cat("Remote configuration not read: ", doc.ok() ? *path + " holds no object" : doc.error()));
        if (read) {
          // Emptied only after a good read, so keys removed from the file disappear while a failed
          // fetch keeps the earlier values for Activate.
          self->fetched_.clear();
          for (auto& [k, v] : doc.value().items()) self->fetched_[k] = TextOf(v);
          self->haveFetched_ = true;
          self->info_.lastFetchStatus = LastFetchStatus::Success;
          self->info_.fetchTime = now;
        } else {
          result.faulted = true;
          // The fetch time is left as it was, so the cache period still runs from the last
          // success.
          self->info_.lastFetchStatus = LastFetchStatus::Failure;
          self->info_.lastFetchFailureReason = FetchFailureReason::Error;
        }
      }
    }
    if (done) done(result);
  });
}

ConfigInfo LocalRemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
  auto self = shared_from_this();
  Tasks::Run([self, done = std::move(done)] {
    bool changed;
    {
      std::lock_guard lock(self->mutex_);
      // Compared before the copy below, which would make the two maps equal. A second Activate
      // without new values reports false, and so does one before a successful fetch.
      changed = self->haveFetched_ && self->active_ != self->fetched_;
      if (self->haveFetched_) self->active_ = self->fetched_;
    }
    if (done) done(changed);
  });
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  // An active value wins over a default for the same key; a key in neither map gives a
  // default-built ConfigValue.
  if (auto it = active_.find(key); it != active_.end()) return {ConfigValue::Source::Remote, it->second};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {ConfigValue::Source::Default, it->second};
  return {};
}

void LocalRemoteConfig::ResetState() {
  std::lock_guard lock(mutex_);
  defaults_.clear();
  fetched_.clear();
  active_.clear();
  haveFetched_ = false;
  info_ = ConfigInfo{};
}

}  // namespace twelve
