// The singleton base: found in the scene, else made once on a named object that outlives scene changes;
// after its destruction or the app's quit it gives nothing, and a new boot starts afresh.
#include "games/chess/demo/Singleton.h"

#include <gtest/gtest.h>

#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Log.h"

namespace twelve::chess::demo::test {
namespace {

class Probe : public Singleton<Probe> {};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetCapture(true);
    Log::ClearCaptured();
    Boot();
  }
  void TearDown() override {
    harness.reset();
    Log::SetCapture(false);
  }
  void Boot() {
    harness.reset();
    harness = std::make_unique<SceneHarness>(
        std::vector<SceneDefinition>{{"Empty", [](Scene&) {}},
                                     {"WithProbe", [](Scene&) { GameObject::Create("Placed")->AddComponent<Probe>(); }},
                                     {"Other", [](Scene&) {}}},
        SceneHarness::Options{.startScene = "Empty"});
  }
  static bool LoggedDestroyed() {
    return Log::Captured().find("Singleton instance has already been destroyed") != std::string::npos;
  }
  std::unique_ptr<SceneHarness> harness;
};

TEST_F(SingletonTest, FindsTheOneInTheScene) {
  harness->Load("WithProbe");
  Probe* placed = harness->Find("Placed")->GetComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), placed);
  EXPECT_EQ(harness->Find("Probe (Singleton)"), nullptr) << "nothing new is made while one exists";
}

TEST_F(SingletonTest, MakesOneNamedInstanceThatSurvivesSceneChanges) {
  Probe* made = Probe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "Probe (Singleton)");
  EXPECT_EQ(Probe::Instance(), made);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  harness->Load("Other");
  harness->Frames(2);
  EXPECT_EQ(Probe::Instance(), made);
  EXPECT_TRUE(made->IsAlive());
}

TEST_F(SingletonTest, GivesNothingOnceDestroyedOrQuitting) {
  Probe* made = Probe::Instance();
  ASSERT_NE(made, nullptr);
  Destroy(made->gameObject());
  harness->Frames(1);
  EXPECT_EQ(Probe::Instance(), nullptr) << "the stale instance is never handed out";
  EXPECT_TRUE(LoggedDestroyed());
  EXPECT_TRUE(FindObjectsOfType<Probe>().empty()) << "and no new one is made";

  // A new boot starts without instance; the app's quit then ends it again.
  Boot();
  Log::ClearCaptured();
  ASSERT_NE(Probe::Instance(), nullptr);
  EXPECT_FALSE(LoggedDestroyed());
  Engine::SendQuit();
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_TRUE(LoggedDestroyed());
}

TEST_F(SingletonTest, ASceneCopyGoingAwayIsTheInstanceGoingAway) {
  harness->Load("WithProbe");
  ASSERT_NE(Probe::Instance(), nullptr);
  harness->Load("Other");  // the placed one does not survive the change
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_TRUE(LoggedDestroyed());
}

}  // namespace
}  // namespace twelve::chess::demo::test
