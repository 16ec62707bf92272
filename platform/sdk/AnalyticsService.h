// The analytics service as the app sees it: named events with typed parameters, and the login event.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace twelve {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, long long> value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // May throw when the service fails; callers guard every call.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  virtual void LogLogin() = 0;
  // Forgets what the service holds for this run (at an engine reset).
  virtual void ResetState() {}
};

}  // namespace twelve
