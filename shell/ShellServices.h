// What the shell asks of the ad, analytics, review and reminder services and of the device (haptics,
// links), behind one seam: the app forwards to the service components under the controller, and tests
// put a recording stand-in in their place.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace twelve {

class Component;
class GameObject;

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Adds every service component under the persistent controller object (home scene build).
  virtual void AddServiceObjects(GameObject* controllerRoot) = 0;

  // Tells the services about the home screen: its button count and its banner-space layout.
  virtual void RegisterHome(Component* home, std::function<int()> buttonCount, std::function<void()> setBottom) = 0;

  // Analytics wrapper: the game being opened, the play-time list and its saving.
  virtual void SetLastGame(int gameId) = 0;
  virtual int LastGame() = 0;
  virtual std::vector<int> PlayCounts() = 0;
  virtual void SaveAnalytic() = 0;
  // Sends an event to the attribution tracker first, then to analytics.
  virtual void LogEvent(const std::string& name) = 0;

  // Review prompt: raises the return-home counter, stores it and returns the new count.
  virtual int RaiseCountBack() = 0;
  virtual void ShowRate() = 0;
  // Reminders: asks for the notification permission.
  virtual void RequestAuthNoti() = 0;

  // Ad service.
  virtual bool ShowAdsBreak() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual int AdsBackHome() = 0;
  virtual int HomeBanner() = 0;
  virtual int ShowAchiev() = 0;
  // The persistent component that hosts waits which must outlive a game scene (the ad service);
  // null when there is none.
  virtual Component* RoutineHost() = 0;

  // Device.
  virtual void Vibrate(int milliseconds) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // The installation's links: another app of the maker (home screen) and the privacy policy (settings).
  virtual std::string OtherAppUrl() = 0;
  virtual std::string PrivacyPolicyUrl() = 0;

  // The services in use: the app's, unless a test has put its own in place.
  static ShellServices& Get();
  // Puts `services` in place (not owned); null goes back to the app's.
  static void Override(ShellServices* services);
};

}  // namespace twelve
