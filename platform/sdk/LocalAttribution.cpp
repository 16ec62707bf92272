// The attribution stand-in (see LocalAttribution.h).
#include "platform/sdk/LocalAttribution.h"

#include "platform/core/Log.h"
#include "platform/sdk/JsonLines.h"

namespace twelve {

// Writes the start, events and ad revenue as JSON lines in the order they were tracked. Records go
// through Send, which holds them in queued_ until Start has run with a non-empty token; Start
// writes its own line first and then the held ones. A record is stamped when it is built, so a
// held one can carry an earlier time than the start line above it.
void LocalAttribution::Start(const std::string& appToken, bool production) {
  if (appToken.empty()) {
    Log::Error("Attribution: no app token configured; events are not sent");
    return;
  }
  if (started_) return;
  started_ = true;
  JsonLines::Append(kFile, {{"time", JsonLines::NowMs()},
                            {"type", "start"},
                            {"app_token", appToken},
                            {"environment", production ? "production" : "sandbox"}});
  for (auto& record : queued_) JsonLines::Append(kFile, record);
  queued_.clear();
}

void LocalAttribution::Send(nlohmann::json record) {
  if (started_)
    JsonLines::Append(kFile, record);
  else
    queued_.push_back(std::move(record));  // held until the start, as the real service does
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
  Send({{"time", JsonLines::NowMs()}, {"type", "event"}, {"token", eventToken}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
  Send({{"time", JsonLines::NowMs()},
        {"type", "ad_revenue"},
        {"source", r.source},
        {"revenue", r.revenue},
        {"currency", r.currency},
        {"network", r.network},
        {"ad_unit", r.adUnit},
        {"placement", r.placement}});
}

// Held records are dropped unwritten, and the next Start writes a new start line.
void LocalAttribution::ResetState() {
  started_ = false;
  queued_.clear();
}

}  // namespace twelve
