// Scene switching: kept objects, duplicates removing themselves, the asynchronous hold at 0.9.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "Recorder.h"

namespace twelve::test {
namespace {

// A persistent controller like the shell's: the first claims Instance and is kept, later copies remove
// themselves, but the components under a copy still run their creation steps first.
class KeptController : public Component {
 public:
  // A Ref reads empty once its object is gone, so a later controller can claim the place.
  static Ref<KeptController> Instance;
  void Awake() override {
    if (Instance) {
      // Destroy waits for the end of the frame, which is why the children of a copy still get
      // their creation steps.
      Destroy(gameObject());
      // Leaves before the claim, so Instance keeps pointing to the first controller.
      return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
  }
};
Ref<KeptController> KeptController::Instance;

// Runs on each load of "Home", so a second visit builds a second controller, which then removes
// itself. HomeOnly is not kept and shows that ordinary objects go with their scene.
void BuildHome(Scene&) {
  auto* root = GameObject::Create("Controller");
  root->AddComponent<KeptController>();
  auto* child = GameObject::Create("Sound", root);
  child->AddComponent<Recorder>()->label = "sound";
  GameObject::Create("HomeOnly")->AddComponent<Recorder>()->label = "homeonly";
}

class SceneLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Journal().clear();
    // Static, so it is cleared by hand; a controller left from another test would make the first
    // one here remove itself.
    KeptController::Instance = nullptr;
    // The position in the list is the build index: Home is 0 and Game is 1.
    SceneManager::SetScenes({{"Home", BuildHome}, {"Game", [](Scene&) { GameObject::Create("GameRoot"); }}});
  }
  static int Count(const std::string& step) {
    auto& j = Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), step));
  }
};

TEST_F(SceneLoad, KeptObjectSurvivesAndItsDuplicateRemovesItselfAfterChildCreation) {
  SceneManager::LoadScene("Home");
  Engine::Frame(0.016f);
  Engine::Frame(0.016f);
  // A second handle, kept to check later that the same object is still the instance.
  Ref<KeptController> first = KeptController::Instance;
  ASSERT_TRUE(first);
  EXPECT_EQ(Count("sound.Start"), 1);

  SceneManager::LoadScene("Game");
  Engine::Frame(0.016f);
  EXPECT_TRUE(first) << "kept across the load";
  EXPECT_EQ(GameObject::Find("HomeOnly"), nullptr);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);

  SceneManager::LoadScene("Home");
  Engine::Frame(0.016f);
  Engine::Frame(0.016f);
  EXPECT_EQ(KeptController::Instance.get(), first.get());
  // One Awake comes from the first visit and one from the copy. The journal has them under
  // "sound", so the label was set before Awake ran and scene building defers creation steps.
  EXPECT_EQ(Count("sound.Awake"), 2) << "the copy's children ran their creation step";
  EXPECT_EQ(Count("sound.Start"), 1) << "but the destroyed copy never got a first frame";
  EXPECT_EQ(FindObjectsOfType<KeptController>().size(), 1u);
}

TEST_F(SceneLoad, AsyncLoadHoldsAtNinetyPercentUntilAllowedThenSwitchesOnALaterFrame) {
  SceneManager::LoadScene("Home");
  Engine::Frame(0.016f);
  auto op = SceneManager::LoadSceneAsync("Game");
  // Set before the next frame, so that the load has no chance to switch scenes first.
  op->allowSceneActivation = false;
  // Five frames are more than an unheld load needs in the tests below, so it is the flag that
  // holds it back.
  for (int i = 0; i < 5; ++i) Engine::Frame(0.016f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");

  // A second request while one is pending returns the same operation: the load is never run twice.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Home").get(), op.get());

  op->allowSceneActivation = true;
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home") << "not in the frame activation is allowed";
  Engine::Frame(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

// An operation is done exactly when its own scene has opened; one that cannot open says it was superseded.
TEST_F(SceneLoad, AnAsyncLoadMetByADirectLoadIsSupersededNotDone) {
  struct Case {
    const char* name;
    bool directFirst;  // the direct load is asked for before the asynchronous one
  };
  for (const Case c : {Case{"async, then direct", false}, Case{"direct, then async", true}}) {
    SCOPED_TRACE(c.name);
    // Starts the second case afresh, without the scene and operation of the first.
    Engine::Reset();
    // These builders are empty, because the case is about which scene opens and not what is in it.
    SceneManager::SetScenes({{"Home", [](Scene&) {}}, {"Game", [](Scene&) {}}, {"Shop", [](Scene&) {}}});
    SceneManager::LoadScene("Home");
    Engine::Frame(0.016f);
    // Exactly one of the two direct loads runs, before or after the asynchronous request, and both
    // orders must end in "Shop".
    if (c.directFirst) SceneManager::LoadScene("Shop");
    auto op = SceneManager::LoadSceneAsync("Game");
    if (!c.directFirst) SceneManager::LoadScene("Shop");
    for (int i = 0; i < 4; ++i) Engine::Frame(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Shop");
    EXPECT_FALSE(op->isDone()) << "its scene never opened";
    EXPECT_TRUE(op->isSuperseded());
  }
  // A superseded operation does not block the next one: a new request opens "Game" within three
  // frames.
  auto op = SceneManager::LoadSceneAsync("Game");
  for (int i = 0; i < 3; ++i) Engine::Frame(0.016f);
  EXPECT_TRUE(op->isDone() && !op->isSuperseded());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneLoad, LoadingProceedsAtTimeScaleZero) {
  SceneManager::LoadScene("Home");
  Engine::Frame(0.016f);
  Time::SetTimeScale(0);
  auto op = SceneManager::LoadSceneAsync("Game");
  // Bounded, so a load that waits for scaled time fails the check below instead of hanging the
  // test.
  for (int i = 0; i < 3 && !op->isDone(); ++i) Engine::Frame(0.016f);
  EXPECT_TRUE(op->isDone());
}

TEST_F(SceneLoad, SynchronousLoadByBuildIndexAndUnknownNames) {
  SceneManager::LoadScene(1);
  Engine::Frame(0.016f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  SceneManager::LoadScene("Nowhere");  // logs, changes nothing
  // Two scenes are registered, so index 7 is outside the list and is ignored like the unknown
  // name.
  SceneManager::LoadScene(7);
  Engine::Frame(0.016f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneLoad, FindFirstComponentOfTypeAndTemplateCopiesNamedClone) {
  SceneManager::LoadScene("Home");
  Engine::Frame(0.016f);
  EXPECT_NE(FindObjectOfType<KeptController>(), nullptr) << "found among kept objects too";
  // The label is set inside the builder, yet Awake is noted as "cell.Awake", so the creation steps
  // wait until the builder has finished and still run before Instantiate returns.
  Prefab cell{"Cell", [](GameObject* g) { g->AddComponent<Recorder>()->label = "cell"; }};
  GameObject* copy = GameObject::Instantiate(cell);
  EXPECT_EQ(copy->name, "Cell(Clone)");
  EXPECT_EQ(Count("cell.Awake"), 1) << "instantiation runs creation steps before returning";
}

}  // namespace
}  // namespace twelve::test
