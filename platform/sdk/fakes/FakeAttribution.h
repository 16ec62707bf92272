// An attribution fake for tests: records the start, tokens and revenue records; can be told to throw.
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/sdk/AttributionService.h"

namespace twelve {

class FakeAttribution : public AttributionService {
 public:
  void Start(const std::string& token, bool isProduction) override {
    appToken = token;
    production = isProduction;
    ++starts;
  }
  void TrackEvent(const std::string& eventToken) override {
    if (throwing) throw std::runtime_error("attribution service failed");
    tokens.push_back(eventToken);
  }
  void TrackAdRevenue(const AdRevenueRecord& record) override {
    if (throwing) throw std::runtime_error("attribution service failed");
    revenue.push_back(record);
  }
  std::string appToken;
  bool production = false;
  int starts = 0;
  std::vector<std::string> tokens;
  std::vector<AdRevenueRecord> revenue;
  bool throwing = false;
};

}  // namespace twelve
