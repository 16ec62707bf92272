// The air-hockey scene run headless behind the home scene, with the outside services faked, and helpers
// that press fingers where things are drawn and shoot the puck.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "games/hockey/scene/AiScript.h"
#include "games/hockey/scene/HockeyController.h"
#include "games/hockey/scene/HockeyScene.h"
#include "games/hockey/scene/PlayerMovement.h"
#include "games/hockey/scene/PuckScript.h"
#include "games/hockey/scene/ResultHockey.h"
#include "games/hockey/scene/ScoreScript.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::hockey::test {

class HockeySceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    SceneHarness::Options options;
    options.dt = 0.02f;  // one physics step a frame
    options.width = width;
    options.height = height;
    StartHome("Hockey", [](Scene& s) { BuildHockeyScene(s); }, options);
    ads->FireReady();
    ASSERT_TRUE(OpenGame());
    harness->Frames(2);
    ASSERT_TRUE(HockeyController::Instance);
  }
  HockeyController* Game() const { return HockeyController::Instance.get(); }
  Rigidbody2D* Puck() const { return Game()->PuckScriptInstance->rb.get(); }
  Rigidbody2D* Body(const char* name) const { return harness->Find(name)->GetComponent<Rigidbody2D>(); }
  ScoreScript* Score() const { return Game()->ScoreScriptInstance.get(); }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  // Scene pixels (origin bottom-left) of a world point.
  static Vec2 ScreenOf(Vec2 world) { return Vec2(Camera::main()->WorldToScreenPoint({world.x, world.y, 0})); }
  // The puck placed and sent off.
  void Shoot(Vec2 from, Vec2 velocity) {
    Puck()->SetPosition(from);
    Puck()->SetVelocity(velocity);
  }
  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/" + name + ".png"));
  }

  int width = 720, height = 1280;  // the screen; a derived fixture may set others in its constructor
};

}  // namespace twelve::hockey::test
