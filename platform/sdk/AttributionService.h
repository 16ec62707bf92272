// The attribution service as the app sees it: started with the app token, events by token, ad revenue.
#pragma once

#include <string>

namespace twelve {

struct AdRevenueRecord {
  std::string source;  // the service's name for the ad-mediation platform
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(const std::string& appToken, bool production) = 0;
  // May throw when the service fails; callers guard every call.
  virtual void TrackEvent(const std::string& eventToken) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  // Forgets what the service holds for this run (at an engine reset).
  virtual void ResetState() {}
};

}  // namespace twelve
