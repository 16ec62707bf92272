// The analytics stand-in (see LocalAnalytics.h).
#include "platform/sdk/LocalAnalytics.h"

#include "platform/sdk/JsonLines.h"

namespace twelve {

// Turns an event into one JSON object with time, name and parameters and appends it at once; when
// two parameters share a name, the later value wins.
void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  JsonLines::Append(kFile, {{"time", JsonLines::NowMs()}, {"event", name}, {"params", params}});
}

void LocalAnalytics::LogLogin() { LogEvent("login"); }

}  // namespace twelve
