// The shell's hooks for games: a switch goes through the curtain when the controller is there and is a
// direct load when the scene was opened on its own; the settings popup opens either way.
#include <gtest/gtest.h>

#include <memory>

#include "FakeServices.h"
#include "platform/app/testing/SceneHarness.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"

namespace twelve::testing {
namespace {

// Runs the hooks on a two-scene list: the real home builder and a stub game that holds a single
// object. The fixture builds the harness but loads nothing, so each test picks its situation by
// its first load: starting in "Game" leaves no controller, starting in "Home" creates one. The
// fake services go in before the harness exists and come out after it is gone, so scenes are built
// and torn down with the fake in place.
class ShellHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices::Override(&fake);
    harness = std::make_unique<SceneHarness>(
        std::vector<SceneDefinition>{{"Home", HomeScene::Build}, {"Game", [](Scene&) { GameObject::Create("Board"); }}});
  }
  void TearDown() override {
    harness.reset();
    ShellServices::Override(nullptr);
  }
  // A popup that does not exist counts as not shown, and so does one under an inactive parent,
  // since activeInHierarchy takes the ancestors into account.
  bool PopupShown() const {
    return SettingController::Instance && SettingController::Instance->gameObject()->activeInHierarchy();
  }

  FakeServices fake;
  std::unique_ptr<SceneHarness> harness;
};

TEST_F(ShellHooksTest, ASceneOpenedOnItsOwnBuildsItsSettingsAndLoadsHomeDirectly) {
  harness->Load("Game");
  ASSERT_FALSE(Controller::Instance);

  ShellHooks::ShowSetting();
  harness->Seconds(0.5);
  EXPECT_TRUE(PopupShown());
  ASSERT_TRUE(harness->Tap("ButtonDone"));
  harness->Seconds(0.5);
  EXPECT_FALSE(PopupShown());

  ShellHooks::GoHome(false);
  // With no curtain to wait for, a single frame has to be enough for the load to take effect.
  harness->Frames(1);
  EXPECT_EQ(harness->ActiveScene(), "Home");
  ASSERT_TRUE(Controller::Instance);
  EXPECT_FALSE(harness->Find("SettingsOnItsOwn")) << "the stand-alone popup goes with its scene";
  EXPECT_TRUE(SettingController::Instance) << "the home screen's popup takes over";
}

TEST_F(ShellHooksTest, FromTheHomeScreenASwitchRunsTheCurtainAndUsesTheSharedPopup) {
  harness->Load("Home");
  ShellHooks::LoadScene("Game", false);
  EXPECT_TRUE(Controller::Instance->IsChangeScene);
  EXPECT_EQ(harness->ActiveScene(), "Home") << "the curtain closes before the load";
  // The condition dereferences Instance after each frame, so the controller has to outlive the
  // home scene it came from.
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  EXPECT_EQ(harness->ActiveScene(), "Game");

  ShellHooks::ShowSetting();
  harness->Seconds(0.5);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(harness->Find("SettingsOnItsOwn"));
}

}  // namespace
}  // namespace twelve::testing
