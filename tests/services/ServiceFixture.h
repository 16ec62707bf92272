// A fresh world for one services test: an empty engine, an empty settings store in memory, a fresh data
// folder, fake outside services, test identifiers, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Tasks.h"
#include "platform/core/Time.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/fakes/FakeAdMediation.h"
#include "platform/sdk/fakes/FakeAnalytics.h"
#include "platform/sdk/fakes/FakeAttribution.h"
#include "platform/sdk/fakes/FakeNotifications.h"
#include "platform/sdk/fakes/FakeRemoteConfig.h"
#include "platform/sdk/fakes/FakeReview.h"
#include "platform/sdk/fakes/FakeUrlOpener.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Prefs.h"
#include "services/HomeScreenLink.h"
#include "services/RewardReceivers.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve::test {

// Stands in for the shell's home screen: a button count and a SetBottom counter.
class FakeHome : public Component {
 public:
  int buttons = 12;
  int setBottomCalls = 0;
  void Awake() override {
    HomeScreenLink::Set(this, [this] { return buttons; }, [this] { ++setBottomCalls; });
  }
};

class ServiceTest : public ::testing::Test, protected FakeSdk {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<TempDataFolder>();
    dataDir_ = folder_->path();
    Engine::Reset();
    AppLifecycle::Reset();
    Prefs::DeleteAll();
    Time::SetTimeScale(1);
    RewardReceivers::Clear();
    InstallFakes();
    ServiceSettings s;
    s.sdkKey = std::string(86, 'k');
    s.bannerAdUnitId = "000000000000000b";
    s.interstitialAdUnitId = "000000000000000a";
    s.rewardedAdUnitId = "000000000000000c";
    s.appOpenAdUnitId = "000000000000000d";
    s.attributionAppToken = "abcdefghijkl";
    for (const char* name : {"play_day0", "play_day1", "play_day3", "play_day7", "click_game",
                             "watch_ads_interstitial", "Play_TicTacToe", "Play_WaterSort", "Play_Morvix",
                             "Play_CrazyKnife", "Play_BlockPuzzle", "Play_Krestal", "RewardCrazyKnife",
                             "play_tictactoe5", "play_tictactoe10", "play_watersort5", "play_morvix5"})
      s.eventTokens[name] = std::string("t:") + name;  // readable tokens, so a test can tell them apart
    s.storeHost = "https://store.example.com";
    ServiceSettings::Set(s);
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Tasks::WaitAll();
    Engine::Reset();
    Log::SetCapture(false);
    Sdk::InstallLocal();
    folder_.reset();
    ServiceSettings::Reload();
  }

  // Runs frames of `dt` real seconds until `seconds` have passed.
  static void Run(float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::Frame(dt);
  }
  static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }

  // An object holding one component of type T, created and woken now.
  template <class T>
  static T* Make(const std::string& name = "Services") {
    return GameObject::Create(name)->AddComponent<T>();
  }

  std::string dataDir_;

 private:
  std::unique_ptr<TempDataFolder> folder_;
};

}  // namespace twelve::test
