// An analytics fake for tests: records events in order; can be told to throw, as a failing service does.
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/sdk/AnalyticsService.h"

namespace twelve {

class FakeAnalytics : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override {
    if (throwing) throw std::runtime_error("analytics service failed");
    events.push_back({name, parameters});
  }
  void LogLogin() override {
    if (throwing) throw std::runtime_error("analytics service failed");
    ++logins;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
  }
  std::vector<Event> events;
  int logins = 0;
  bool throwing = false;
};

}  // namespace twelve
