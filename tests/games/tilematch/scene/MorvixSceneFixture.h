// The tile-match scene run headless behind the home scene (so the shell and the services exist), with
// the outside services faked: rewarded videos are ready and the test pays them out. The record can be
// stored before the scene opens; the dealing draws from a seeded random.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "games/tilematch/scene/DataGameXml.h"
#include "games/tilematch/scene/GameMorvix.h"
#include "games/tilematch/scene/MorvixScene.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Preference.h"
#include "games/tilematch/scene/TileItem.h"
#include "games/tilematch/scene/UiPlay.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeAdMediation.h"
#include "platform/sdk/fakes/FakeAnalytics.h"
#include "platform/sdk/fakes/FakeAttribution.h"
#include "platform/store/Prefs.h"
#include "services/RewardReceivers.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/ShellServices.h"

namespace twelve::tilematch::test {

class MorvixSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices::Override(nullptr);
    Sdk::Install(ads);
    Sdk::Install(analytics);
    Sdk::Install(attribution);
    Preference::Reset();
    harness = std::make_unique<SceneHarness>(std::vector<SceneDefinition>{
        {"Home", HomeScene::Build}, {"Morvix", [](Scene& s) { BuildMorvixScene(s); }}});
    harness->Load("Home");
    ads->FireReady();
    ads->SetReady(AdFormat::Rewarded, true);
  }
  void TearDown() override {
    harness.reset();
    Sdk::InstallLocal();
    Preference::Reset();
    Log::SetEnabled(true);  // the tile scene switches it off for the rest of a run
  }

  // Stores a record before the scene opens (the tutorial done unless the record says otherwise).
  void Store(DataGame data) { Prefs::SetString("Morvix", ToXml(data)); }
  void StoreLevel(int level, bool tutDone = true) {
    DataGame d;
    d.CurrentLevel = level;
    d.UnlockLevel = level;
    d.TutDone = tutDone;
    Store(d);
  }

  // Opens the scene the way the home screen does and lets the tiles land. The harness seeds the shared
  // random, so every run deals the same board.
  void OpenScene() {
    Controller::Instance->LoadScene("Morvix", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
    ASSERT_TRUE(PlayController::Instance);
    harness->Seconds(0.8);
  }

  PlayController* Play() const { return PlayController::Instance.get(); }
  const TileMatch& Game() const { return Play()->Game(); }
  DataGame& Data() const { return Preference::Instance().dataGame; }
  std::string TrayIcons() const {
    std::string s;
    for (int id : Game().TraySlots()) s += static_cast<char>('A' + Game().TileAt(id).icon % 26);
    return s;
  }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  // Taps a tile where it is drawn and lets the tray settle.
  void TapTile(int id, double settle = 0.6) {
    TileItem* t = Play()->TileOf(id);
    ASSERT_NE(t, nullptr) << id;
    ASSERT_TRUE(harness->Tap(t->gameObject())) << id;
    harness->Seconds(settle);
  }
  // The tile a careful player takes next: one completing what the tray holds, else the icon with the
  // most takeable tiles. -1 when nothing is takeable.
  int NextPick() const {
    std::map<int, int> inTray, takeable;
    for (int id : Game().TraySlots()) ++inTray[Game().TileAt(id).icon];
    for (int id : Game().GetAllFreePickTile())
      if (Game().TileAt(id).pickable) ++takeable[Game().TileAt(id).icon];
    int best = -1, bestScore = -1;
    for (int id : Game().GetAllFreePickTile()) {
      const Tile& t = Game().TileAt(id);
      if (!t.pickable) continue;
      const int score = inTray[t.icon] * 100 + takeable[t.icon];
      if (score > bestScore) best = id, bestScore = score;
    }
    return best;
  }
  void PayVideo() {
    ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
    ads->SetReady(AdFormat::Rewarded, true);
    harness->Frames(2);
  }
  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/morvix_" + name + ".png"));
  }

  std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
  std::unique_ptr<SceneHarness> harness;
};

}  // namespace twelve::tilematch::test
