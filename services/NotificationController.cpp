// Reminder notifications (see NotificationController.h).
#include "services/NotificationController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/sdk/Sdk.h"
#include "services/Guarded.h"

namespace twelve {

namespace {
// Keeps a single set of reminders pending: each pause or quit clears what was scheduled and lays
// down three new ones timed from that moment, and the next start clears them again. The channel is
// registered at start, ahead of the schedules that name it. Calls to the notification service go
// through Guarded.
constexpr std::chrono::seconds kDay{24 * 60 * 60};
}  // namespace

void NotificationController::Start() {
  CancelAllNotification();
  Guarded("Notification channel", [&] { Sdk::Notifications().RegisterChannel(m_AndroidNotificationChannel); });
}

void NotificationController::OnApplicationPause(bool paused) {
  if (paused) RegisterNotification();
}

void NotificationController::OnApplicationQuit() { RegisterNotification(); }

void NotificationController::RegisterNotification() {
  // A pause may be followed by a quit, and both come here; without this clearing, the second pass
  // would leave six reminders instead of three.
  CancelAllNotification();
  ScheduleNotification("Hey You,", RandomMessage(), kDay);
  ScheduleNotification("Hey You,", RandomMessage(), 2 * kDay);
  ScheduleNotification("We miss you", RandomMessage(), 7 * kDay);
}

void NotificationController::CancelAllNotification() {
  Guarded("Notification cancel", [] { Sdk::Notifications().CancelAll(); });
}

std::string NotificationController::RandomMessage() {
  // Relies on Range leaving out its upper bound: with five messages the index must stay within 0
  // to 4.
  return notiMsg[static_cast<size_t>(Random::Range(0, static_cast<int>(notiMsg.size())))];
}

void NotificationController::ScheduleNotification(const std::string& title, const std::string& message,
                                                  std::chrono::seconds timeSpan) {
  auto fireTime = std::chrono::system_clock::now() + timeSpan;
  Guarded("Notification schedule",
          [&] { Sdk::Notifications().Schedule(NOTIFICATION_CHANNEL_ID, title, message, fireTime); });
}

void NotificationController::RequestAuthNoti() {
  Log::Info("RequestAuthNoti");
  Guarded("Notification permission", [] {
    // Asks only when the permission is not already held, so repeated calls do not prompt a player
    // who has granted it.
    if (!Sdk::Notifications().HasPermission(kPermission)) Sdk::Notifications().RequestPermission(kPermission);
  });
}

}  // namespace twelve
