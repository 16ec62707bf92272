// Reminder notifications: cleared at start, and three reminders (1, 2 and 7 days on) scheduled whenever
// the app is paused or quit. Also the one request for the permission to post them.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/NotificationCentre.h"

namespace twelve {

class NotificationController : public Component {
 public:
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "animal_notification_channel";
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

  std::array<std::string, 5> notiMsg{
      "Have a nice day! Come and play Tic Tac Toe now!!",
      "More difficult levels for you to challenge. Try it now!!",
      "Long time no challenge will make your skills worse. Come and train yourself now!",
      "Don't forget to take a break after working! Relax now by Tic Tac Toe!",
      "More levels for you to challenge! Are you still the winner?",
  };
  NotificationChannel m_AndroidNotificationChannel{NOTIFICATION_CHANNEL_ID, "Animal Notification Channel",
                                                   "Generic Notification Channel",
                                                   NotificationChannel::Importance::High};

  static void RequestAuthNoti();
  std::string RandomMessage();
  void RegisterNotification();
  void CancelAllNotification();
  void ScheduleNotification(const std::string& title, const std::string& message, std::chrono::seconds timeSpan);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace twelve
