// The notification stand-in (see LocalNotifications.h).
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

namespace twelve {

namespace {
using Clock = std::chrono::system_clock;
// Keeps channels, scheduled notifications and permissions in memory as a mirror of one JSON file.
// The methods that use this state call EnsureLoaded first; those that change it then call Write,
// which saves the whole mirror. Nothing is delivered or expires here, so a scheduled entry stays
// until CancelAll removes it. Times are saved as whole seconds, so a fraction of a second is lost
// on reload.
long long ToSeconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}
const char* ImportanceName(NotificationChannel::Importance i) {
  switch (i) {
    case NotificationChannel::Importance::Low: return "low";
    case NotificationChannel::Importance::High: return "high";
    default: return "default";
  }
}
// The reverse of ImportanceName; a missing or unknown text reads as Default and does not reject
// the channel.
NotificationChannel::Importance ImportanceOf(const std::string& s) {
  if (s == "low") return NotificationChannel::Importance::Low;
  if (s == "high") return NotificationChannel::Importance::High;
  return NotificationChannel::Importance::Default;
}
}  // namespace

void LocalNotifications::EnsureLoaded() const {
  std::string path = DataFolder::Resolve(kFile).value_or("");
  if (path == loadedFrom_) return;
  // Remembered before the read, so a missing or damaged file is dealt with once and not parsed and
  // logged again at each call.
  loadedFrom_ = path;
  channels_.clear();
  pending_.clear();
  permissions_.clear();
  nextId_ = 1;
  std::string text;
  // A file that does not exist yet is a normal first start: the state stays empty and no warning
  // is logged.
  if (path.empty() || !Files::Exists(path) || !Files::ReadAll(path, text)) return;
  // With exceptions off, a syntax error gives a discarded value, which is not an object, so broken
  // text and a wrong root type both take the branch below.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Log::Warning("Notifications: notifications.json is damaged; starting with none");
    return;
  }
  try {
    Parse(j);
  } catch (const nlohmann::json::exception&) {
    Log::Warning("Notifications: notifications.json holds values of the wrong type; starting with none");
    // Parse fills the members as it goes, so an exception halfway leaves some entries behind; they
    // are cleared to start from a known empty state.
    channels_.clear();
    pending_.clear();
    permissions_.clear();
    nextId_ = 1;
  }
}

void LocalNotifications::Parse(const nlohmann::json& j) const {
  // An entry that is no object or has no id is skipped, but a field of the wrong type, such as a
  // number as the name, throws and makes EnsureLoaded discard everything.
  for (auto& c : j.value("channels", nlohmann::json::array()))
    if (c.is_object() && c.value("id", "") != "")
      channels_[c.value("id", "")] = {c.value("id", ""), c.value("name", ""), c.value("description", ""),
                                      ImportanceOf(c.value("importance", ""))};
  for (auto& n : j.value("scheduled", nlohmann::json::array())) {
    // Checked by hand so that an entry without a whole-number time is skipped alone, without
    // losing the rest of the file.
    if (!n.is_object() || !n.contains("fire_time") || !n["fire_time"].is_number_integer()) continue;
    ScheduledNotification s;
    s.id = n.value("id", 0);
    s.channelId = n.value("channel", "");
    s.title = n.value("title", "");
    s.text = n.value("text", "");
    s.fireTime = Clock::time_point(std::chrono::seconds(n["fire_time"].get<long long>()));
    // The counter is not saved, so it is rebuilt to stay above the ids read: with 4 and 9 in the
    // file, the next id is 10.
    nextId_ = std::max(nextId_, s.id + 1);
    pending_.push_back(std::move(s));
  }
  for (auto& p : j.value("permissions", nlohmann::json::array()))
    if (p.is_string()) permissions_.push_back(p.get<std::string>());
}

void LocalNotifications::Write() const {
  nlohmann::json j;
  j["channels"] = nlohmann::json::array();
  for (auto& [id, c] : channels_)
    j["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", ImportanceName(c.importance)}});
  j["scheduled"] = nlohmann::json::array();
  for (auto& n : pending_)
    j["scheduled"].push_back({{"id", n.id},
                              {"channel", n.channelId},
                              {"title", n.title},
                              {"text", n.text},
                              {"fire_time", ToSeconds(n.fireTime)}});
  j["permissions"] = permissions_;
  // An empty path means the data folder could not be resolved; the change then lives in memory
  // only. The replace handler swaps invalid UTF-8 for a replacement character, where the default
  // one would throw.
  if (loadedFrom_.empty() ||
      !Files::WriteAtomic(loadedFrom_, j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)))
    Log::Error("Notifications: cannot write notifications.json");
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  EnsureLoaded();
  // Registering an id again replaces its earlier settings.
  channels_[channel.id] = channel;
  Write();
}

void LocalNotifications::CancelAll() {
  EnsureLoaded();
  // Channels and permissions stay, and nextId_ is not wound back, so ids handed out before are not
  // reused while this state stays loaded.
  pending_.clear();
  Write();
}

int LocalNotifications::Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                                 Clock::time_point fireTime) {
  EnsureLoaded();
  // An unknown channel is only logged; the notification is still stored and gets an id.
  if (!channels_.count(channelId)) Log::Warning("Notifications: no channel " + channelId + "; scheduled anyway");
  int id = nextId_++;
  pending_.push_back({id, channelId, title, text, fireTime});
  Write();
  return id;
}

std::vector<ScheduledNotification> LocalNotifications::Pending() const {
  EnsureLoaded();
  return pending_;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
  EnsureLoaded();
  std::vector<NotificationChannel> out;
  // The map is sorted by key, so the channels come out in order of id and not of registration.
  for (auto& [id, c] : channels_) out.push_back(c);
  return out;
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
  EnsureLoaded();
  return std::find(permissions_.begin(), permissions_.end(), permission) != permissions_.end();
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  EnsureLoaded();
  Log::Info("Notifications: permission " + permission + " requested and granted");
  // Checked first so that repeated requests do not add the same permission to the file twice.
  if (!HasPermission(permission)) permissions_.push_back(permission);
  Write();
}

}  // namespace twelve
