// A recording stand-in for the services the shell calls: what was called in order, settable remote
// values and a due break, and a persistent host for waits, as the ad service would be.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"
#include "shell/ShellServices.h"

namespace twelve::testing {

class FakeAdService : public Component {};

class FakeServices : public ShellServices {
 public:
  std::vector<std::string> calls;
  std::vector<int> lastGames;  // every SetLastGame
  std::vector<int> counts{12, 11, 10, 9, 8, 5, 4, 3, 2, 1, 7, 6};
  int lastGame = -1;
  int adsBackHome = 0, homeBanner = 0, showAchiev = 0;
  bool breakDue = false;
  int haptics = 0;
  Ref<FakeAdService> host;

  void AddServiceObjects(GameObject* root) override {
    GameObject* go = GameObject::Create("PluginController", root);
    auto* ads = go->AddComponent<FakeAdService>();
    if (!host) host = ads;  // the copy under a duplicate controller goes with it
  }
  void RegisterHome(Component*, std::function<int()>, std::function<void()>) override { calls.push_back("RegisterHome"); }
  void SetLastGame(int id) override {
    lastGame = id;
    lastGames.push_back(id);
  }
  int LastGame() override { return lastGame; }
  std::vector<int> PlayCounts() override { return counts; }
  void SaveAnalytic() override { calls.push_back("SaveAnalytic"); }
  void LogEvent(const std::string& name) override { calls.push_back("LogEvent " + name); }
  // As the review prompt does: the counter lives in the store.
  int RaiseCountBack() override {
    int c = Prefs::GetInt("CountBack", 0) + 1;
    Prefs::SetInt("CountBack", c);
    calls.push_back("CountBack " + std::to_string(c));
    return c;
  }
  void ShowRate() override {
    calls.push_back("ShowRate");
    Prefs::SetInt("RateApp", 1);
  }
  void RequestAuthNoti() override { calls.push_back("RequestAuthNoti"); }
  bool ShowAdsBreak() override {
    calls.push_back("ShowAdsBreak");
    bool started = breakDue;
    breakDue = false;
    return started;
  }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  int AdsBackHome() override { return adsBackHome; }
  int HomeBanner() override { return homeBanner; }
  int ShowAchiev() override { return showAchiev; }
  Component* RoutineHost() override { return host.get(); }
  void Vibrate(int ms) override {
    calls.push_back("Vibrate " + std::to_string(ms));
    ++haptics;
  }
  void OpenUrl(const std::string& url) override { calls.push_back("OpenUrl " + url); }
  std::string otherAppUrl = "https://links.test/other-app", privacyUrl = "https://links.test/privacy";
  std::string OtherAppUrl() override { return otherAppUrl; }
  std::string PrivacyPolicyUrl() override { return privacyUrl; }

  bool Called(const std::string& what) const {
    for (auto& c : calls)
      if (c == what) return true;
    return false;
  }
};

}  // namespace twelve::testing
