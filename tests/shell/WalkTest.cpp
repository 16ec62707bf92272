// A player's walk: from the home screen into every game by its button and back by the placeholder's
// home button, through the curtain, with the stored counters checked; and the screens a player sees.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "platform/ui/ScrollRect.h"
#include "shell/GameScenes.h"
#include "shell/HomeController.h"
#include "shell/ItemAchievement.h"
#include "shell/SettingController.h"

namespace twelve::testing {
namespace {

using WalkTest = ShellTest;

TEST_F(WalkTest, HomeToEveryGameAndBack) {
  fake.adsBackHome = 1;
  for (int id = 0; id < kGameCount; ++id) {
    const char* scene = GameScenes()[id].scene;
    SCOPED_TRACE(scene);
    GameObject* button = HomeController::Instance->ListButtonGame[id]->gameObject();
    // Scroll the list so the button is on screen, as a player would.
    auto* scroll = HomeController::Instance->ScrollGame->gameObject()->GetComponent<ScrollRect>();
    int place = button->transform()->GetSiblingIndex();
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(place) / (kGameCount - 1));
    harness->Frames(1);
    ASSERT_TRUE(harness->Tap(button));
    ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
    ASSERT_EQ(Active(), scene);
    EXPECT_FALSE(controller().CanvasHome->activeSelf());
    // The placeholder's home button; a game with its own scene goes home through its back button,
    // which asks for the same switch.
    if (GameObject* back = harness->Find("ButtonHome")) {
      ASSERT_TRUE(harness->Tap(back));
    } else {
      controller().LoadScene("Home", false);
    }
    ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
    ASSERT_EQ(Active(), "Home");
    EXPECT_TRUE(controller().CanvasHome->activeSelf());
    EXPECT_EQ(Prefs::GetInt("CountBack"), id + 1);
    EXPECT_EQ(fake.lastGame, id);
  }
  int clicks = 0;
  for (auto& c : fake.calls) clicks += c == "LogEvent click_game";
  EXPECT_EQ(clicks, kGameCount);
  EXPECT_TRUE(fake.Called("RequestAuthNoti"));
  EXPECT_TRUE(fake.Called("ShowRate"));
  EXPECT_EQ(Prefs::GetInt("RateApp"), 1);
}

class ScreensTest : public ShellTest {
 protected:
  void BeforeHome() override {
    fake.showAchiev = 1;
    Prefs::SetInt("CountLogXO", 12);
    Prefs::SetInt("LevelWaterSort", 64);
    Prefs::SetInt("CountLogHockey", 3);
    Prefs::SetInt("HighScoreKrestal", 7200);
  }
  std::string Shot(const std::string& name) {
    std::string dir = std::string(TWELVE_BINARY_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name + ".png";
    EXPECT_TRUE(harness->Screenshot(path));
    return path;
  }
};

TEST_F(ScreensTest, HomeSettingsAndAGame) {
  harness->Seconds(0.5);
  Shot("home");
  HomeController::Instance->ShowPanelAchievement(HomeController::Instance->ListItemAchievement[0]->transform(), 1);
  Shot("home_medal_popup");
  HomeController::Instance->HidePanelAchievement();
  SettingController::Instance->ShowSetting();
  SettingController::Instance->OnButtonMusic();  // one row off, to see both looks
  harness->Seconds(0.5);
  Shot("settings");
  SettingController::Instance->OnButtonBack();
  harness->Seconds(0.5);
  SwitchTo("Hockey");
  Shot("placeholder_hockey");
  controller().LoadScene("Home", false);
  harness->Frames(8);
  Shot("curtain");
}

}  // namespace
}  // namespace twelve::testing
