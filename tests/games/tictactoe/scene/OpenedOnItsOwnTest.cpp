// Tic-tac-toe opened straight from the command line (`--scene TicTacToe`), with no home screen before
// it: the menu's settings and back buttons still work.
#include <gtest/gtest.h>

#include <memory>

#include "games/tictactoe/scene/MapTicTacToe.h"
#include "games/tictactoe/scene/TicTacToeScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeSdk.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/SettingController.h"
#include "shell/ShellServices.h"

namespace twelve::tictactoe::test {
namespace {

// Loads the board scene through SceneHarness on fake services, with no shell override and no home
// scene run first, then drives its buttons by name. The one test walks through settings opened,
// settings closed and back, and reads the static instances to see which objects are alive at each
// step.
class OpenedOnItsOwnTest : public ::testing::Test, protected FakeSdk {
 protected:
  void SetUp() override {
    ShellServices::Override(nullptr);
    InstallFakes();
    // Home is registered too, because the back button needs a scene to go to.
    harness = std::make_unique<SceneHarness>(std::vector<SceneDefinition>{
        {"Home", HomeScene::Build}, {"TicTacToe", [](Scene& s) { BuildTicTacToeScene(s); }}});
    harness->Load("TicTacToe");
    harness->Frames(2);
  }
  void TearDown() override {
    // The harness goes first, so the scene is torn down while the fakes it ran on are still
    // installed.
    harness.reset();
    Sdk::InstallLocal();
  }
  std::unique_ptr<SceneHarness> harness;
};

TEST_F(OpenedOnItsOwnTest, SettingsOpenAndCloseAndBackGoesHome) {
  ASSERT_FALSE(Controller::Instance) << "the test needs the scene without the home screen";
  ASSERT_TRUE(MapTicTacToe::instance);

  ASSERT_TRUE(harness->Tap("ButtonSetting"));
  ASSERT_TRUE(SettingController::Instance);
  harness->Seconds(0.5);
  EXPECT_TRUE(SettingController::Instance->gameObject()->activeInHierarchy());
  ASSERT_TRUE(harness->Tap("ButtonDone"));
  harness->Seconds(0.5);
  // The instance is read again after closing, so Done must hide the settings object and leave it
  // alive.
  EXPECT_FALSE(SettingController::Instance->gameObject()->activeInHierarchy());

  ASSERT_TRUE(harness->Tap("ButtonBack"));
  ASSERT_TRUE(harness->RunUntil([this] { return harness->ActiveScene() == "Home"; }, 2));
  EXPECT_TRUE(Controller::Instance);
  EXPECT_FALSE(MapTicTacToe::instance);
}

}  // namespace
}  // namespace twelve::tictactoe::test
