// Boots the app headless on the real scene list with the recording services in place, opens "Home",
// and gives tests short ways to switch scenes through the curtain.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "FakeServices.h"
#include "app/SceneList.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"
#include "shell/Controller.h"

namespace twelve::testing {

class ShellTest : public ::testing::Test {
 protected:
  // Stored values a test wants in place before the home scene is first built.
  virtual void BeforeHome() {}

  void SetUp() override {
    ShellServices::Override(&fake);
    // Each builder is counted, so tests can tell how many loads of a scene completed.
    auto scenes = TwelveScenes();
    for (auto& def : scenes) {
      auto build = def.build;
      std::string name = def.name;
      def.build = [this, build, name](Scene& s) {
        ++builds[name];
        build(s);
      };
    }
    harness = std::make_unique<SceneHarness>(std::move(scenes));
    BeforeHome();
    harness->Load("Home");
  }
  void TearDown() override {
    harness.reset();
    ShellServices::Override(nullptr);
  }

  Controller& controller() { return *Controller::Instance; }
  bool Idle() { return Controller::Instance && !Controller::Instance->IsChangeScene; }
  // Asks for a switch and runs frames until the curtain is open again.
  void SwitchTo(const std::string& name, bool showAds = false) {
    controller().LoadScene(name, showAds);
    ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5)) << "switch to " << name << " never ended";
  }
  std::string Active() const { return harness->ActiveScene(); }

  FakeServices fake;
  std::map<std::string, int> builds;
  std::unique_ptr<SceneHarness> harness;
};

}  // namespace twelve::testing
