// Local notifications as the app sees them: channels, scheduled sends, cancel-all, and the runtime
// permission to post them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace twelve {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  enum class Importance { Low, Default, High } importance = Importance::Default;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime{};
};

class NotificationCentre {
 public:
  virtual ~NotificationCentre() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAll() = 0;
  // Returns the notification's id.
  virtual int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                       std::chrono::system_clock::time_point fireTime) = 0;
  virtual std::vector<ScheduledNotification> Pending() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void ResetState() {}
};

}  // namespace twelve
