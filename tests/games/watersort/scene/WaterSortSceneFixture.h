// The water-sort scene run headless behind the home scene (so the shell and the services exist), with
// the outside services faked: rewarded videos are ready and the test pays them out. A test can put
// its own level lines in the store before the scene opens; otherwise the shipped resource is read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/common/scene/BurstEffect.h"
#include "games/watersort/rules/LevelSetup.h"
#include "games/watersort/scene/BottleController.h"
#include "games/watersort/scene/Data.h"
#include "games/watersort/scene/GameWaterSort.h"
#include "games/watersort/scene/ResultWaterSort.h"
#include "games/watersort/scene/WaterSortScene.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "shell/Controller.h"
#include "shell/SettingController.h"
#include "tests/games/watersort/BoardText.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::watersort::test {

class WaterSortSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    StartHome("WaterSort", [](Scene& s) { BuildWaterSortScene(s); });
    ads->FireReady();
    ads->SetReady(AdFormat::Rewarded, true);
    // No interstitial break comes due during a test's play (its overlay would take the taps).
    if (PluginController::Instance) PluginController::Instance->time_watchads = 1'000'000;
  }
  // Opens the scene the way the home screen does, at `level` (stored first), with `lines` as the level
  // store when given.
  void Open(int level, std::vector<LevelLine> lines = {}) {
    Prefs::SetInt("LevelWaterSort", level);
    if (!lines.empty()) Data::Levels = std::move(lines);
    ASSERT_TRUE(OpenGame());
    harness->Frames(2);
    ASSERT_TRUE(GameWaterSort::Instance);
  }

  GameWaterSort& Game() const { return *GameWaterSort::Instance; }
  BottleController& Bottle(int id) const { return *Game().BottleAt(id); }
  std::string Board() const { return BoardToText(Game().Contents()); }

  // A player's tap where the bottle is drawn.
  void Tap(int id) { ASSERT_TRUE(harness->Tap(Bottle(id).Button.get())) << "bottle " << id; }
  // Waits until no bottle of the board is pouring, receiving or on its way home.
  void Settle() {
    ASSERT_TRUE(harness->RunUntil(
        [this] {
          for (int id = 0; id < Game().MaxBottle; ++id)
            if (Bottle(id).Busy() || Bottle(id).Flying()) return false;
          return true;
        },
        10));
  }
  void Pour(int from, int to) {
    Tap(from);
    harness->Frames(8);  // raised
    Tap(to);
    Settle();
  }
  void PayVideo() {
    ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
    ads->SetReady(AdFormat::Rewarded, true);
    harness->Frames(1);
  }
  int PendingReward() const { return PluginController::Instance ? PluginController::Instance->video : -99; }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  std::string Status() const { return Game().TextTutorial ? Game().TextTutorial->text : ""; }
  static std::string ScreenDir() { return std::string(TWELVE_BINARY_DIR) + "/watersort_screens/"; }
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories(ScreenDir());
    EXPECT_TRUE(harness->Screenshot(ScreenDir() + name));
  }
};

}  // namespace twelve::watersort::test
