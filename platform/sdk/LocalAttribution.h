// The attribution stand-in: the start, each event token and each ad-revenue record become JSON lines
// in attribution.jsonl in the data folder (what the service would have been sent). What is tracked
// before the start is held and written after it.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sdk/AttributionService.h"

namespace twelve {

class LocalAttribution : public AttributionService {
 public:
  static constexpr const char* kFile = "attribution.jsonl";
  void Start(const std::string& appToken, bool production) override;
  void TrackEvent(const std::string& eventToken) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  void ResetState() override;
  bool started() const { return started_; }

 private:
  void Send(nlohmann::json record);
  bool started_ = false;
  std::vector<nlohmann::json> queued_;
};

}  // namespace twelve
