// The knife scene run headless behind the home scene (so the shell and the services exist), with the
// outside services faked. The targets' own turning is stopped once each has grown in, and the test
// turns a free stretch of rim to the bottom before each throw, so every run plays the same.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/knife/scene/Circle.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/GeneralFunction.h"
#include "games/knife/scene/Knife.h"
#include "games/knife/scene/KnifeCounter.h"
#include "games/knife/scene/KnifeScene.h"
#include "games/knife/scene/KnifeShop.h"
#include "games/knife/scene/MainMenu.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "services/RewardReceivers.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::knife::test {

class KnifeSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    StartHome("GameArrow", [](Scene& s) { BuildKnifeScene(s); });
    ads->FireReady();
    ads->SetReady(AdFormat::Rewarded, true);
    if (PluginController::Instance) PluginController::Instance->time_watchads = 1'000'000;
  }
  void TearDown() override {
    harness.reset();
    GameManager::selectedKnifePrefab = {};
    GameManager::nowOverride = 0;
    AppLifecycle::Reset();
    StopHome();
  }

  void Open() {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(GamePlayCrazyArrowManager::instance);
    ASSERT_TRUE(WaitForKnife());
  }

  GamePlayCrazyArrowManager& Game() const { return *GamePlayCrazyArrowManager::instance; }
  Circle* Target() const { return Game().currentCircle.get(); }
  Knife* InHand() const {
    Knife* k = Game().currentKnife.get();
    return k && !k->isFire ? k : nullptr;
  }

  // Waits for a grown target and a knife in hand, and stops the target's turning.
  bool WaitForKnife(double seconds = 6) {
    bool ok = harness->RunUntil(
        [this] {
          Circle* c = Target();
          Knife* k = InHand();
          return c && k && c->transform()->localScale.x > 0.999f && k->transform()->localPosition.y > -0.001f;
        },
        seconds);
    if (ok) Motions::StopAll(Target()->gameObject());
    return ok;
  }

  // World angles (degrees, counter-clockwise from the right) of what sits on the rim.
  std::vector<float> RimAngles(const char* tag) const {
    std::vector<float> out;
    Transform* t = Target()->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      GameObject* child = t->GetChild(i)->gameObject();
      if (!child->CompareTag(tag)) continue;
      Vec3 d = child->transform()->position() - t->position();
      out.push_back(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
    }
    return out;
  }

  // Turns the target by `degrees`, keeping its children with it.
  void Turn(float degrees) { Target()->transform()->SetLocalRotation(Target()->transform()->localRotation() + degrees); }

  // Turns the widest free stretch of rim (between the stuck knives) to the bottom.
  void AimAtGap() {
    std::vector<float> angles = RimAngles("Knife");
    if (angles.empty()) return;
    std::sort(angles.begin(), angles.end());
    float bestGap = -1, bestCentre = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
      float a = angles[i], b = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 360;
      if (b - a > bestGap) {
        bestGap = b - a;
        bestCentre = (a + b) / 2;
      }
    }
    Turn(-90 - bestCentre);
    harness->Frames(1);
  }

  // Turns a stuck knife to the bottom, so the next throw meets it.
  void AimAtKnife() {
    std::vector<float> angles = RimAngles("Knife");
    ASSERT_FALSE(angles.empty());
    Turn(-90 - angles[0]);
    harness->Frames(1);
  }

  // Lifts a finger on the play area: the throw.
  void Throw() { ASSERT_TRUE(harness->Tap("TouchCrazyArrow")); }

  // Throws into a free stretch and waits for the knife to stick.
  void ThrowAndStick() {
    AimAtGap();
    int before = GameManager::score();
    Throw();
    ASSERT_TRUE(harness->RunUntil([&] { return GameManager::score() == before + 1; }, 2)) << "stage " << GameManager::Stage();
  }

  // Clears the stage in play and waits for the next one's first knife.
  void ClearStage() {
    Circle* c = Target();
    ASSERT_TRUE(c);
    int stage = GameManager::Stage();
    int left = c->totalKnife - static_cast<int>(c->hitedKnife.size());
    for (int i = 0; i < left; ++i) {
      ThrowAndStick();
      if (i + 1 < left) ASSERT_TRUE(WaitForKnife());
    }
    ASSERT_TRUE(harness->RunUntil([&] { return GameManager::Stage() == stage + 1; }, 4));
  }

  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  std::string TextOf(const Ref<Text>& t) const { return t ? t->text : "<none>"; }
  void PayVideo() {
    ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
    ads->SetReady(AdFormat::Rewarded, true);
    harness->Frames(1);
  }
  static std::string ScreenDir() { return std::string(TWELVE_BINARY_DIR) + "/knife_screens/"; }
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories(ScreenDir());
    EXPECT_TRUE(harness->Screenshot(ScreenDir() + name));
  }
};

}  // namespace twelve::knife::test
