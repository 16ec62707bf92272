// The remote-configuration service as the app sees it: a dependency check, defaults, a fetch, the
// last fetch's status, activation and typed values. Completions may run on any thread: the app hands
// each one to the main thread before it touches its own state.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace twelve {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating,
                              UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// How the fetch task itself ended.
struct FetchTaskResult {
  bool canceled = false;
  bool faulted = false;
};

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};
};

// A value as the service keeps it: text, read as the type the caller asks for.
struct ConfigValue {
  enum class Source { Static, Default, Remote };
  Source source = Source::Static;  // Static: the service holds nothing for the key
  std::string text;

  bool HasValue() const { return source != Source::Static; }
  // Empty when there is no value or the text is not a number (NaN and infinities are numbers here).
  std::optional<double> DoubleValue() const;
  // "true"/"false", "1"/"0", "yes"/"no", "on"/"off" (any case); empty otherwise.
  std::optional<bool> BooleanValue() const;
};

using ConfigDefault = std::variant<std::string, long long, double, bool>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) = 0;
  // A cache expiration of 0 always asks the server.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) = 0;
  virtual ConfigInfo Info() const = 0;
  // Makes the last fetched values the active ones; `changed` says whether any value changed.
  virtual void Activate(std::function<void(bool changed)> done) = 0;
  virtual ConfigValue GetValue(const std::string& key) const = 0;
  virtual void ResetState() {}
};

}  // namespace twelve
