// The chess scene run headless behind the home scene (so the shell and the services exist), with the
// outside services faked; the native engine is the real one when installed, else the fake.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/chess/rules/ChessRules.h"
#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/ChessScene.h"
#include "games/chess/scene/SaveController.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/UciChessEngine.h"
#include "platform/sdk/fakes/FakeSdk.h"
#include "platform/store/Prefs.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/ShellServices.h"

namespace twelve::chess::test {

class ChessSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices::Override(nullptr);
    fakes.InstallFakes();
    if (useRealEngine && UciChessEngine(UciChessEngine::defaultPath).Available())
      Sdk::Install(std::shared_ptr<ChessEngineService>(std::make_shared<UciChessEngine>()));
    // The engines think on their own threads against the clock, and the waits below count frames: frames
    // drawn as the app draws them keep the two close.
    SceneHarness::Options options;
    options.drawEveryFrame = true;
    harness = std::make_unique<SceneHarness>(
        std::vector<SceneDefinition>{{"Home", HomeScene::Build}, {"Chess", [](Scene& s) { BuildChessScene(s); }}},
        options);
    harness->Load("Home");
    OpenScene();
  }
  void TearDown() override {
    harness.reset();
    Sdk::InstallLocal();
  }
  void OpenScene() {
    Controller::Instance->LoadScene("Chess", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
    harness->Frames(2);
    ASSERT_TRUE(ChessGameController::Instance);
  }
  void Reopen() {
    harness->Load("Home");
    OpenScene();
  }
  ChessGameController* Game() const { return ChessGameController::Instance.get(); }
  ChessHomeController* Home() const { return ChessHomeController::Instance.get(); }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  static int Sq(const std::string& name) { return ChessTable::SquareFromName(name); }
  // The player's move as taps: the piece, then its target.
  void TapMove(const std::string& from, const std::string& to) {
    harness->TapAt(Game()->TileScreenPoint(Sq(from)));
    harness->TapAt(Game()->TileScreenPoint(Sq(to)));
  }
  bool WaitForPlayerTurn(double seconds = 10) {
    return harness->RunUntil([this] { return !Game()->match.Started() || (Game()->match.PlayerTurn() && !Game()->ComputerBusy()); },
                             seconds);
  }

  bool useRealEngine = true;
  FakeSdk fakes;
  std::unique_ptr<SceneHarness> harness;
};

}  // namespace twelve::chess::test
