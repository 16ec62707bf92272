// Life-step order, deferred destruction and stale handles.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "Recorder.h"

namespace twelve::test {
namespace {

// Builds objects that carry a Recorder, advances the engine frame by frame and compares the
// journal of life steps with the expected order. The engine and the journal are shared by the
// whole process, so both are emptied before a test. Steps written at once can be checked without a
// frame, while Start, Update and destruction need Engine::Frame to run.
class LifeCycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes before the journal is cleared, so that steps written while old objects go away
    // are dropped too.
    Engine::Reset();
    Journal().clear();
  }
  static Recorder* Make(const std::string& label, GameObject* parent = nullptr, int order = 0) {
    auto* g = GameObject::Create(label, parent);
    auto* r = g->AddComponent<Recorder>();
    // Outside a batch, Awake and OnEnable have already run inside AddComponent and were noted
    // under "?". Inside a batch, or under an inactive parent, they run later and see this label.
    r->label = label;
    r->order = order;
    return r;
  }
  // Returns a copy, so a list taken here survives a later clear of the journal.
  static std::vector<std::string> Steps() { return Journal(); }
};

TEST_F(LifeCycle, BatchRunsEveryCreationStepBeforeAnyStartAndOrdersStarts) {
  Engine::BeginBatch();
  // Created first but with the higher order, so the expected list shows that order and not
  // creation decides.
  Make("late", nullptr, 10);
  Make("early", nullptr, -5);
  Engine::EndBatch();
  Engine::Frame(0.016f);
  std::vector<std::string> expected = {"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable",
                                       "early.Start", "late.Start"};
  EXPECT_EQ(Steps(), expected);
}

TEST_F(LifeCycle, ObjectDeactivatedAtCreationStartsAtItsNextActivation) {
  Engine::BeginBatch();
  Recorder* popup = Make("popup");
  // Takes effect only because the batch holds Awake back until EndBatch.
  popup->deactivateAtAwake = true;
  Engine::EndBatch();
  for (int i = 0; i < 3; ++i) Engine::Frame(0.016f);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"popup.Awake"}));
  EXPECT_EQ(popup->updates, 0);

  popup->gameObject()->SetActive(true);
  Engine::Frame(0.016f);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"popup.Awake", "popup.OnEnable", "popup.Start"}));
  // Start and the first Update fall in the same frame.
  EXPECT_EQ(popup->updates, 1);
}

TEST_F(LifeCycle, InactiveParentDefersChildCreationUntilActivated) {
  auto* parent = GameObject::Create("parent");
  // Deactivated before the child exists, so the child's creation steps have to wait.
  parent->SetActive(false);
  Recorder* child = Make("child", parent);
  Engine::Frame(0.016f);
  EXPECT_TRUE(Steps().empty());
  parent->SetActive(true);
  // No frame runs in between: activating the parent carries out the child's steps inside the call.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(Steps().back(), "child.OnDisable");
  (void)child;
}

TEST_F(LifeCycle, DestroyIsDeferredAndTakesTheSubtree) {
  Recorder* root = Make("root");
  Recorder* leaf = Make("leaf", root->gameObject());
  Engine::Frame(0.016f);
  // Handles are taken while the objects live; the raw pointers must not be used after the next
  // frame.
  Ref<Recorder> rootRef(root), leafRef(leaf);
  Ref<GameObject> leafObject(leaf->gameObject());

  Destroy(root->gameObject());
  EXPECT_TRUE(rootRef) << "destruction waits for the end of the frame";
  // Cleared after Destroy, so the OnDisable found below was written at the end of the frame and
  // not by the Destroy call.
  Journal().clear();
  Engine::Frame(0.016f);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(leafRef);
  EXPECT_FALSE(leafObject);
  EXPECT_EQ(leafRef.get(), nullptr);
  // Disabled then destroyed; no Update after Destroy was requested.
  auto steps = Steps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "leaf.OnDestroy"), steps.end());
  EXPECT_NE(std::find(steps.begin(), steps.end(), "root.OnDisable"), steps.end());
}

TEST_F(LifeCycle, ComponentWithPendingDestroyGetsNoFurtherSteps) {
  Recorder* r = Make("r");
  Ref<GameObject> object(r->gameObject());
  Destroy(r);  // before its first frame
  Engine::Frame(0.016f);
  auto steps = Steps();
  // Awake was noted as "?.Awake", but Start would come after the label was set, so "r.Start" is
  // the right text to look for.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.Start"), 0);
  EXPECT_TRUE(object) << "destroying a component leaves its object";
}

TEST_F(LifeCycle, StaticInstanceHandleReadsEmptyOnceItsSceneIsGone) {
  // Static storage lets the scene builder below use it without a capture.
  static Ref<Recorder> Instance;
  SceneManager::SetScenes({{"A", [](Scene&) { Instance = Make("holder"); }}, {"B", [](Scene&) {}}});
  SceneManager::LoadScene("A");
  Engine::Frame(0.016f);
  ASSERT_TRUE(Instance);
  SceneManager::LoadScene("B");
  Engine::Frame(0.016f);
  EXPECT_FALSE(Instance);
  EXPECT_EQ(Instance.get(), nullptr);
}

TEST_F(LifeCycle, FocusAndPauseReachLiveComponentsInTheOrderSent) {
  Make("c");
  Engine::Frame(0.016f);
  // Drops the creation and start steps, so that the list below holds the sent events alone.
  Journal().clear();
  Engine::SendFocus(false);
  Engine::SendPause(true);
  Engine::SendPause(false);
  Engine::SendFocus(true);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"c.Focus(false)", "c.Pause(true)", "c.Pause(false)", "c.Focus(true)"}));
}

TEST_F(LifeCycle, ComponentsAddedAndRemovedAtRunTime) {
  auto* g = GameObject::Create("g");
  auto* r = g->AddComponent<Recorder>();
  // Outside a batch the creation steps run at once, before the caller can set a field.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
  Engine::Frame(0.016f);
  EXPECT_EQ(g->GetComponent<Recorder>(), r);
  Destroy(r);
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr) << "a component pending destruction is not found";
  Engine::Frame(0.016f);
  // Before the removal there were two components.
  EXPECT_EQ(g->components().size(), 1u);  // the transform remains
}

}  // namespace
}  // namespace twelve::test
