// The return-home bookkeeping against the real service components (with the outside services faked):
// the return counter, the permission request on the 3rd return and one review request in a lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "app/SceneList.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "services/AdjustTracking.h"
#include "services/ArrayPrefs.h"
#include "services/AnalyticsController.h"
#include "services/NotificationController.h"
#include "services/PluginController.h"
#include "services/PopupReview.h"
#include "shell/Controller.h"
#include "shell/GameScenes.h"
#include "shell/HomeController.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/ShellServices.h"

namespace twelve::testing {
namespace {

class RealServicesTest : public ::testing::Test, protected FakeSdk {
 protected:
  void SetUp() override {
    ShellServices::Override(nullptr);
    InstallFakes();
    auto scenes = TwelveScenes();
    harness = std::make_unique<SceneHarness>(std::move(scenes));
    harness->Load("Home");
  }
  void TearDown() override {
    harness.reset();
    Sdk::InstallLocal();
  }
  void SwitchTo(const std::string& name) {
    Controller::Instance->LoadScene(name, true);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }

  std::unique_ptr<SceneHarness> harness;
};

TEST_F(RealServicesTest, ThirtyReturnsAskForPermissionOnceAndForOneReview) {
  ASSERT_TRUE(PopupReview::Instance);
  size_t reviewsBefore10 = 0;
  for (int i = 1; i <= 30; ++i) {
    SwitchTo("Ludo");
    SwitchTo("Home");
    if (i == 2) {
      EXPECT_TRUE(notifications->requests.empty());
    }
    if (i == 3) {
      EXPECT_EQ(notifications->requests.size(), 1u);
    }
    if (i == 9) reviewsBefore10 = review->requests.size();
    if (i == 10) {
      EXPECT_EQ(review->requests.size(), reviewsBefore10 + 1);
      EXPECT_EQ(Prefs::GetInt("RateApp"), 1);
    }
  }
  EXPECT_EQ(reviewsBefore10, 0u);
  EXPECT_EQ(review->requests.size(), 1u);  // "RateApp" stopped the 30th
  EXPECT_EQ(notifications->requests.size(), 1u);
  EXPECT_EQ(Prefs::GetInt("CountBack"), 30);
  EXPECT_EQ(PopupReview::Instance->CountBack, 30);
  EXPECT_EQ(AnalyticsController::Instance->LastGame, 10);
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screens");
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screens/home_with_services.png"));
}

TEST_F(RealServicesTest, AReturnCounterAtTheLargestIntStaysThere) {
  Prefs::SetInt("CountBack", INT_MAX);  // a damaged store
  PopupReview::Instance->CountBack = INT_MAX;
  SwitchTo("Ludo");
  SwitchTo("Home");
  EXPECT_EQ(PopupReview::Instance->CountBack, INT_MAX);
  EXPECT_EQ(Prefs::GetInt("CountBack"), INT_MAX);
}

// Each game's seconds reach the stored play-time list on the way home; no visit lasted 30 s, so no
// last game is stored for the next launch.
TEST_F(RealServicesTest, AWalkThroughEveryGameStoresItsPlayTime) {
  const std::vector<int> firstRun = AnalyticsController::Instance->ListCountPlayGame;
  ASSERT_EQ(firstRun.size(), static_cast<size_t>(kGameCount));
  for (int id = 0; id < kGameCount; ++id) {
    SwitchTo(GameScenes()[id].scene);
    EXPECT_EQ(AnalyticsController::Instance->LastGame, id);
    harness->Seconds(2);
    SwitchTo("Home");
  }
  std::vector<int> stored = ArrayPrefs::GetIntArray("ListCountPlayGame");
  ASSERT_EQ(stored.size(), static_cast<size_t>(kGameCount));
  for (int id = 0; id < kGameCount; ++id) {
    SCOPED_TRACE(GameScenes()[id].scene);
    // Two seconds in the game, plus the curtain on the way in and out, in whole seconds of scaled time:
    // water sort plays at double speed, so its seconds count double.
    const int speed = std::string(GameScenes()[id].scene) == "WaterSort" ? 2 : 1;
    EXPECT_GE(stored[id] - firstRun[id], 2 * speed);
    EXPECT_LE(stored[id] - firstRun[id], 3 * speed);
  }
  EXPECT_EQ(Prefs::GetInt("CountBack"), kGameCount);
  EXPECT_FALSE(Prefs::HasKey("LastGame"));
}

// Device services that fail, as a broken vibrator or a missing browser would.
struct FailingHaptics : Haptics {
  void Vibrate(int) override { throw std::runtime_error("no vibrator"); }
};
struct FailingUrls : UrlOpener {
  bool Open(const std::string&) override { throw std::runtime_error("no browser"); }
};

TEST_F(RealServicesTest, LinksComeFromTheInstallationAndFailingDeviceServicesAreSwallowed) {
  const ServiceSettings& settings = ServiceSettings::Get();
  ASSERT_FALSE(settings.otherAppUrl.empty());
  EXPECT_EQ(HomeController::Instance->OtherAppUrl, settings.otherAppUrl);
  EXPECT_EQ(SettingController::Instance->PrivacyPolicyUrl, settings.privacyPolicyUrl);
  HomeController::Instance->OnButtonQuillen();
  EXPECT_EQ(urls->opened, std::vector<std::string>{settings.otherAppUrl});

  Sdk::Install(std::make_shared<FailingHaptics>());
  Sdk::Install(std::shared_ptr<UrlOpener>(std::make_shared<FailingUrls>()));
  Log::SetCapture(true);
  SettingController::Vibration = 1;
  EXPECT_NO_THROW(SettingController::Haptic());
  EXPECT_NO_THROW(Haptics::Pulse());  // a game's own switch, at the device's length
  EXPECT_NO_THROW(SettingController::Instance->OnButtonChinhSach());
  EXPECT_NE(Log::Captured().find("no vibrator"), std::string::npos);
  EXPECT_NE(Log::Captured().find("no browser"), std::string::npos);
  Log::SetCapture(false);
}

// Each game's start record raises the counter its home medal reads and reaches analytics, with the one
// call every game makes.
TEST_F(RealServicesTest, GameStartsRaiseTheirMedalCountersAndReachAnalytics) {
  struct Case {
    const char* event;
    const char* counter;  // null: the game's medal reads its own progress, not a start count
  };
  const Case cases[] = {
      {"Play_TicTacToe", "CountLogXO"},  {"Play_WaterSort", "CountLogWatersort"}, {"Play_Morvix", "CountLogMorvix"},
      {"Play_Pool8Ball", "CountLogPool"}, {"Play_Chess", "CountLogChess"},        {"Play_Hockey", "CountLogHockey"},
      {"Play_Carrom", "CountLogCarrom"}, {"Play_Ludo", "CountLogLudo"},           {"Play_HexaFall", nullptr},
      {"Play_Krestal", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    int before = c.counter ? Prefs::GetInt(c.counter, 0) : 0;
    ShellHooks::SendGameStart(c.event);
    ShellHooks::SendGameStart(c.event);
    if (c.counter) EXPECT_EQ(Prefs::GetInt(c.counter, 0), before + 2);
    auto names = analytics->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), c.event), 2);
  }
}

}  // namespace
}  // namespace twelve::testing
