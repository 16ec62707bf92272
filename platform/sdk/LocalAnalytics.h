// The analytics stand-in: each event becomes a JSON line in analytics.jsonl in the data folder.
#pragma once

#include "platform/sdk/AnalyticsService.h"

namespace twelve {

class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  void LogLogin() override;
};

}  // namespace twelve
