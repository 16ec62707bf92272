// The notification stand-in: channels, pending notifications and granted permissions are kept in
// notifications.json in the data folder, rewritten whole (atomically) at each change. A permission
// request is granted at once and logged.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

#include "platform/sdk/NotificationCentre.h"

namespace twelve {

class LocalNotifications : public NotificationCentre {
 public:
  static constexpr const char* kFile = "notifications.json";

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAll() override;
  int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
               std::chrono::system_clock::time_point fireTime) override;
  std::vector<ScheduledNotification> Pending() const override;
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override;
  void ResetState() override { loadedFrom_.clear(); }
  std::vector<NotificationChannel> Channels() const;

 private:
  // Reads the file when the data folder is not the one last read.
  void EnsureLoaded() const;
  void Parse(const nlohmann::json& j) const;  // throws on values of the wrong type
  void Write() const;

  mutable std::string loadedFrom_;
  mutable std::map<std::string, NotificationChannel> channels_;
  mutable std::vector<ScheduledNotification> pending_;
  mutable std::vector<std::string> permissions_;
  mutable int nextId_ = 1;
};

}  // namespace twelve
