// What every game's scene test starts from: the home scene run headless with every outside service
// faked, so the shell and the services exist as they do when a player opens the game from the home screen;
// then the game opened the way the home screen opens it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeSdk.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/ShellServices.h"

namespace twelve::test {

class GameSceneTest : public ::testing::Test, protected FakeSdk {
 protected:
  // Boots the harness with "Home" and the game's scene, the fakes in place, and loads "Home".
  void StartHome(std::string game, std::function<void(Scene&)> build, SceneHarness::Options options = {}) {
    ShellServices::Override(nullptr);
    InstallFakes();
    game_ = std::move(game);
    harness = std::make_unique<SceneHarness>(
        std::vector<SceneDefinition>{{"Home", HomeScene::Build}, {game_, std::move(build)}}, options);
    harness->Load("Home");
  }

  // Opens the game from the home screen: true once the change of scene is over and `ready` holds.
  [[nodiscard]] bool OpenGame(const std::function<bool()>& ready = nullptr, double seconds = 5) {
    Controller::Instance->LoadScene(game_, false);
    return harness->RunUntil(
        [&ready] { return !Controller::Instance->IsChangeScene && (!ready || ready()); }, seconds);
  }

  // Drops the scenes and puts the outside services' stand-ins back.
  void StopHome() {
    harness.reset();
    Sdk::InstallLocal();
  }
  void TearDown() override { StopHome(); }

  std::unique_ptr<SceneHarness> harness;

 private:
  std::string game_;
};

}  // namespace twelve::test
