// A notification fake for tests: keeps channels, pending notifications and permissions in memory.
#pragma once

#include <algorithm>

#include "platform/sdk/NotificationCentre.h"

namespace twelve {

// Keeps notification state in plain lists that a test can read or change directly. Scheduling and
// cancelling work on pending, and log keeps their order together with channel registration;
// permission requests go to a list of their own.
class FakeNotifications : public NotificationCentre {
 public:
  void RegisterChannel(const NotificationChannel& channel) override {
    channels.push_back(channel);
    log.push_back("RegisterChannel");
  }
  void CancelAll() override {
    // Ids are not restarted here, so a notification scheduled later never shares an id with a
    // cancelled one.
    pending.clear();
    log.push_back("CancelAll");
  }
  int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
               std::chrono::system_clock::time_point fireTime) override {
    // The entry stays in pending even after its fire time, until CancelAll removes it.
    pending.push_back({nextId, channelId, title, text, fireTime});
    log.push_back("Schedule");
    return nextId++;
  }
  std::vector<ScheduledNotification> Pending() const override { return pending; }
  bool HasPermission(const std::string& p) const override {
    return std::find(granted.begin(), granted.end(), p) != granted.end();
  }
  void RequestPermission(const std::string& p) override {
    requests.push_back(p);
    // A request is granted at once, so HasPermission is true straight afterwards.
    granted.push_back(p);
  }

  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> pending;
  std::vector<std::string> granted, requests, log;
  int nextId = 1;
};

}  // namespace twelve
