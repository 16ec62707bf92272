// The tile scene's small components: screen fitting of canvases, the press effect of buttons, the shine
// sweep, the timed self-destroy, the shaker and the template pools.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "games/tilematch/scene/AdditionButton.h"
#include "games/tilematch/scene/AutoDestroy.h"
#include "games/tilematch/scene/CanvasHelper.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/FlashEfffect.h"
#include "games/tilematch/scene/MyShaker.h"
#include "games/tilematch/scene/PoolMember.h"
#include "games/tilematch/scene/RavoPool.h"
#include "games/tilematch/scene/Win.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Screen.h"
#include "shell/SoundController.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

// An empty scene to place components in, at a fixed 60 frames a second.
class BareSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // The screen size and safe area are static and outlive the harness, so they are put back for the
  // tests that follow.
  void TearDown() override {
    harness.reset();
    Screen::SetSizeOverride(0, 0);
    Screen::SetSafeArea({});
  }
  // Also called in the middle of a test to get a fresh engine. The new harness is built before the
  // assignment releases the old one, and pointers to objects of the old scene must not be used
  // afterwards.
  void Open() {
    SceneHarness::Options o;
    o.startScene = "Bare";
    harness = std::make_unique<SceneHarness>(std::vector<SceneDefinition>{{"Bare", [](Scene&) {}}}, o);
  }
  // A canvas with a helper whose safe-area rect is a child stretched over it.
  CanvasHelper* MakeHelper(const std::string& name) {
    GameObject* canvas = UI::MakeCanvas(nullptr, name);
    auto* helper = canvas->AddComponent<CanvasHelper>();
    helper->SafeAreaTransform = UI::RectOf(UI::MakeStretched(canvas, "Safe"));
    return helper;
  }
  std::unique_ptr<SceneHarness> harness;
};

using CanvasHelperTest = BareSceneTest;

TEST_F(CanvasHelperTest, TheSafeAreaRectTakesTheScreensSafeFractionAndWideScreensMatchHeight) {
  struct Case {
    const char* what;
    int w, h;
    Rect safe;  // pixels, origin bottom-left; empty = the whole screen
    bool matchesHeight;
  };
  // In the first case the safe rect starts 102 pixels up and ends at 2232 of 2340, so the anchors
  // run from about 0.044 to 0.954. In the landscape case the scale is 1080 / 1280 = 0.84375, which
  // makes the 1017 safe pixels about 1205.3 canvas units high.
  const Case cases[] = {
      {"notch on top, home bar below", 1080, 2340, {0, 102, 1080, 2130}, false},
      {"landscape with the notch on the left", 2340, 1080, {132, 63, 2076, 1017}, true},
      {"no notch", 720, 1280, {}, true},
      {"just wider than the reference", 1080, 1923, {0, 60, 1080, 1800}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The static size getters answer from the first helper, so a helper left from the case before
    // would give its own sizes. The screen is set before the helper is made, so its first frame
    // already sees the right values.
    Open();
    Screen::SetSizeOverride(c.w, c.h);
    Screen::SetSafeArea(c.safe);
    CanvasHelper* helper = MakeHelper("Canvas");
    harness->Frames(1);
    // Read back from Screen instead of taken from the case, because an empty rect in the table
    // stands for the whole screen.
    const Rect s = Screen::safeArea();
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    RectTransform* rt = helper->SafeAreaTransform.get();
    EXPECT_NEAR(rt->anchorMin.x, s.x / w, 1e-5);
    EXPECT_NEAR(rt->anchorMin.y, s.y / h, 1e-5);
    EXPECT_NEAR(rt->anchorMax.x, (s.x + s.width) / w, 1e-5);
    EXPECT_NEAR(rt->anchorMax.y, (s.y + s.height) / h, 1e-5);
    EXPECT_EQ(helper->canvas->matchHeight, c.matchesHeight);
    const float scale = helper->canvas->scaleFactor();
    if (c.matchesHeight) {
      EXPECT_NEAR(scale, h / 1280, 1e-5);
    }
    const Vec2 safeSize = CanvasHelper::GetSafeAreaSize();
    EXPECT_NEAR(safeSize.x, s.width / scale, 0.01);
    EXPECT_NEAR(safeSize.y, s.height / scale, 0.01);
    EXPECT_NEAR(CanvasHelper::GetCanvasSize().y, h / scale, 0.01);
  }
}

TEST_F(CanvasHelperTest, OnlyTheFirstHelperWatchesTheScreenAndTheNextTakesOverWhenItGoes) {
  CanvasHelper* first = MakeHelper("Canvas");
  CanvasHelper* second = MakeHelper("CanvasPopup");
  harness->Frames(1);
  int resolutionEvents = 0;
  // Added after the first frame, so whatever the helpers do when they start is not counted.
  CanvasHelper::onResolutionChange.AddListener([&] { ++resolutionEvents; });
  ASSERT_EQ(CanvasHelper::helpers.size(), 2u);
  EXPECT_EQ(CanvasHelper::helpers[0], first);

  Screen::SetSizeOverride(1280, 720);
  harness->Frames(2);
  EXPECT_EQ(resolutionEvents, 1) << "one change, told once however many canvases there are";
  EXPECT_TRUE(CanvasHelper::isLandscape);

  // A new safe area re-anchors every helper's rect, not only the watcher's.
  Screen::SetSafeArea({0, 0, 1280, 640});
  harness->Frames(1);
  EXPECT_NEAR(first->SafeAreaTransform->anchorMax.y, 640.0f / 720, 1e-5);
  EXPECT_NEAR(second->SafeAreaTransform->anchorMax.y, 640.0f / 720, 1e-5);

  // The watcher is removed to see that its duty passes on. The frame lets the destruction take
  // effect before the list is looked at.
  Destroy(first->gameObject());
  harness->Frames(1);
  ASSERT_EQ(CanvasHelper::helpers.size(), 1u);
  EXPECT_EQ(CanvasHelper::helpers[0], second);
  Screen::SetSafeArea({});
  Screen::SetSizeOverride(720, 1280);
  harness->Frames(1);
  // Just one more than before: the change of the safe area alone raised no resolution event, and
  // changing size and safe area within the same frame raises one.
  EXPECT_EQ(resolutionEvents, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape);
  // At 720 by 1280 the scale is 1280 / 1280 = 1, so canvas units equal pixels.
  EXPECT_NEAR(CanvasHelper::GetCanvasSize().x, 720, 0.01) << "sizes now come from the remaining helper";
}

// Only a mobile device turns its screen; the step it then runs is checked directly here.
TEST_F(CanvasHelperTest, ATurnedScreenRecordsItsOrientationAndTellsListeners) {
  EXPECT_FALSE(CanvasHelper::MobilePlatform());
  MakeHelper("Canvas");
  harness->Frames(1);
  int turns = 0;
  CanvasHelper::onOrientationChange.AddListener([&] { ++turns; });
  for (const auto& [w, h, landscape] : {std::tuple{1280, 720, true}, std::tuple{720, 1280, false}}) {
    Screen::SetSizeOverride(w, h);
    CanvasHelper::OrientationChanged();
    EXPECT_EQ(CanvasHelper::isLandscape, landscape);
    EXPECT_EQ(CanvasHelper::lastResolution, (Vec2{static_cast<float>(w), static_cast<float>(h)}));
  }
  EXPECT_EQ(turns, 2);
  int resizes = 0;
  CanvasHelper::onResolutionChange.AddListener([&] { ++resizes; });
  harness->Frames(1);
  EXPECT_EQ(resizes, 0) << "the turn already recorded the new resolution";
}

TEST_F(CanvasHelperTest, AnEngineResetLeavesNoStaleHelperPoolOrListener) {
  MakeHelper("Canvas");
  // This listener fails the test if it ever runs. The resize at the end gives it the chance, with
  // a new helper there to notice the change.
  CanvasHelper::onResolutionChange.AddListener([] { FAIL() << "a listener from before the reset ran"; });
  RavoPool::Spawn(Prefab{"Star", [](GameObject*) {}});
  harness->Frames(1);
  Open();
  EXPECT_TRUE(CanvasHelper::helpers.empty());
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vec2{});
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Vec2{});
  EXPECT_EQ(RavoPool::Find("Star"), nullptr);
  MakeHelper("Canvas");
  Screen::SetSizeOverride(800, 1280);
  harness->Frames(1);
}

using AutoDestroyTest = BareSceneTest;

TEST_F(AutoDestroyTest, ItGoesTwoSecondsAfterItWasLastEnabled) {
  GameObject* go = GameObject::Create("Spark");
  go->AddComponent<AutoDestroy>();
  // The Ref turns false once the object is destroyed, whereas the raw pointer would be left
  // dangling and could not be checked.
  Ref<GameObject> spark(go);
  harness->Seconds(1.5);
  go->SetActive(false);
  harness->Seconds(3);  // switched off, its clock stands
  go->SetActive(true);
  // Enabled for 1.5 seconds before and 1.9 now, it would be gone if the two added up to 3.4. A
  // clock that restarts is still short of 2 here and passes it at 2.05 after the next step.
  harness->Seconds(1.9);
  ASSERT_TRUE(spark) << "re-enabling restarted the clock";
  harness->Seconds(0.15);
  EXPECT_FALSE(spark);
}

using MyShakerTest = BareSceneTest;

TEST_F(MyShakerTest, OffsetsStayWithinTheDampedForceAndTheObjectComesBack) {
  struct Case {
    const char* what;
    MyShaker::Parameters p;
  };
  const Case cases[] = {{"defaults", {}}, {"strong and quickly damped", {20, 0.3f, 0.8f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* go = GameObject::Create("Shaken");
    go->transform()->localPosition = {10, 20, 0};
    auto* shaker = go->AddComponent<MyShaker>();
    harness->Frames(1);
    const Vec3 home{10, 20, 0};
    shaker->Shake(c.p);
    // The part of an offset left after one frame of easing home at rate 8: 1 - 8/60, or about
    // 0.867.
    const float pull = 1 - Mathf::Clamp01(8.0f / 60);
    float force = c.p.Force, last = 0, largest = 0;
    int shakingFrames = 0;
    // The cap of 1000 frames ends the loop if the shaker never stops; the frame count below then
    // fails.
    while (shaker->IsShaking() && shakingFrames < 1000) {
      harness->Frames(1);
      const Vec3 off = go->transform()->localPosition - home;
      const float now = std::max(std::fabs(off.x), std::fabs(off.y));
      // An offset can be at most what is left of the last one plus a new push of the current
      // force. With a force of 10 and a damper of 0.5 the limits would be 10 in the first frame
      // and, had that been reached, 0.867 * 10 + 5 = 13.67 in the second.
      EXPECT_LE(now, pull * last + force + 1e-4f) << "frame " << shakingFrames;
      largest = std::max(largest, now);
      last = now;
      force *= c.p.Damper;
      ++shakingFrames;
    }
    // At 60 frames a second a shake of half a second takes 30 frames; two frames of slack allow
    // for rounding at its ends.
    EXPECT_NEAR(shakingFrames, c.p.Duration * 60, 2);
    EXPECT_GT(largest, 0) << "it shook";
    // The object is still off its place when the shaking ends and needs time to ease back. Ninety
    // frames at 0.867 leave less than a hundred-thousandth of the offset.
    harness->Seconds(1.5);
    const Vec3 off = go->transform()->localPosition - home;
    EXPECT_LT(std::fabs(off.x) + std::fabs(off.y), 0.01f);
    Destroy(go);
  }
}

using RavoPoolTest = BareSceneTest;

// A template that places its copies at a set local position.
Prefab Template(const std::string& name) {
  // The position is not zero, so a test can tell a local placement that was kept from one that was
  // reset or converted.
  return Prefab{name, [](GameObject* go) { go->transform()->localPosition = {5, 6, 0}; }};
}

TEST_F(RavoPoolTest, CopiesAreNamedPerPoolAndReusedAfterDespawn) {
  const Prefab star = Template("Star");
  GameObject* parent = GameObject::Create("Stars");
  // The parent is moved off the origin on purpose. If a copy kept its world position when
  // attached, its local x would be 5 - 100 = -95 instead of 5.
  parent->transform()->localPosition = {100, 0, 0};
  GameObject* a = RavoPool::Spawn(star, parent);
  GameObject* b = RavoPool::Spawn(star, parent);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name, "Star (1)");
  EXPECT_EQ(b->name, "Star (2)");
  EXPECT_EQ(b->transform()->parent(), parent->transform());
  EXPECT_EQ(b->transform()->localPosition, (Vec3{5, 6, 0})) << "local placement kept under the parent";
  ASSERT_NE(b->GetComponent<PoolMember>(), nullptr);
  EXPECT_EQ(RavoPool::Spawn(Template("Coin"))->name, "Coin (1)") << "each pool counts its own";

  // Gives the copy a running tween, so that the count of 0 after the despawn shows it was stopped
  // and cannot move the copy in its next use.
  Motions::MoveLocal(b->transform(), {0, 50, 0}, 1);
  RavoPool::Despawn(b);
  RavoPool::Despawn(b);  // twice: still handed out only once
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(Motions::CountOn(b), 0) << "its tweens stopped";
  GameObject* other = GameObject::Create("Elsewhere");
  EXPECT_EQ(RavoPool::Spawn(star, other), b);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(b->transform()->parent(), other->transform());
  // The first copy is still in use and the second was just handed out, so a new one must be made.
  // Had the double despawn listed the second copy twice, it would come back here while in use.
  EXPECT_EQ(RavoPool::Spawn(star)->name, "Star (3)");
}

TEST_F(RavoPoolTest, ADestroyedCopyIsSkippedAndAStrangerIsDestroyed) {
  const Prefab star = Template("Star");
  Ref<GameObject> a = RavoPool::Spawn(star);
  Ref<GameObject> b = RavoPool::Spawn(star);
  RavoPool::Despawn(a.get());
  RavoPool::Despawn(b.get());
  // The copy returned last is the first to be reused, so the next spawn meets the destroyed one
  // and has to pass over it to reach the other.
  Destroy(b.get());  // the next in line, gone before the next spawn
  harness->Frames(1);
  ASSERT_FALSE(b);
  EXPECT_EQ(RavoPool::Spawn(star), a.get());
  // Numbers count the copies made, not those alive: one of two was destroyed, and the new one is
  // still the third.
  EXPECT_EQ(RavoPool::Spawn(star)->name, "Star (3)");

  // This object did not come from a pool, so there is none to return it to and despawning destroys
  // it. The frame lets that happen before the Ref is checked.
  Ref<GameObject> stranger = GameObject::Create("NotPooled");
  RavoPool::Despawn(stranger.get());
  harness->Frames(1);
  EXPECT_FALSE(stranger);
}

TEST_F(RavoPoolTest, PreloadLeavesHiddenCopiesReady) {
  const Prefab coin = Template("Coin");
  GameObject* parent = GameObject::Create("Coins");
  RavoPool::Preload(coin, parent, 3);
  ASSERT_NE(RavoPool::Find("Coin"), nullptr);
  EXPECT_EQ(RavoPool::Find("Coin")->InactiveCount(), 3);
  ASSERT_EQ(parent->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(parent->transform()->GetChild(i)->gameObject()->activeSelf());
  // The three preloaded copies must be used up before a fourth is made, so the new number may not
  // appear until the spawn after this loop.
  for (int i = 0; i < 3; ++i) EXPECT_NE(RavoPool::Spawn(coin, parent)->name, "Coin (4)");
  EXPECT_EQ(RavoPool::Spawn(coin, parent)->name, "Coin (4)");
}

// ---- in the tile scene ----

using PressEffectTest = MorvixSceneTest;

// The tile clicks still sounding (each is a short-lived child of the sound player).
int TileClicksPlaying() {
  int n = 0;
  for (const auto& child : SoundController::Instance->gameObject()->children())
    n += child->name == "TileClick" ? 1 : 0;
  return n;
}

TEST_F(PressEffectTest, ButtonsShrinkWhileHeldUnlessTheyHaveNoEffectAndClickOnce) {
  StoreLevel(3);
  OpenScene();
  ASSERT_TRUE(SoundController::Instance);
  // Each case names a button, the steps that bring it on screen and the scale it should hold while
  // pressed. A heldScale of 1 means the button has no press effect but still clicks.
  struct Case {
    const char* what;
    std::function<void()> open;  // brings the button on screen
    const char* path;
    float heldScale;
    float dx = 0;  // from the button's middle, to press clear of what lies on it
  };
  auto openPause = [this] {
    ASSERT_TRUE(harness->Tap("ButtonPause"));
    harness->Seconds(0.5);
  };
  auto openChooser = [this, openPause] {
    openPause();
    ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonLANG"));
    harness->Seconds(0.3);
  };
  // The way to the level select leads through the pause dialog, whose ButtonResume opens it.
  auto openLevels = [this, openPause] {
    openPause();
    ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonResume"));
    harness->Seconds(0.5);
  };
  const Case cases[] = {
      {"HUD pause", [] {}, "ButtonPause", 0.95f},
      {"a locked level of the level select", openLevels, "CanvasPopup/Dialogs/DialogLevels/Group/Levels/LevelItem10",
       0.95f},
      {"undo with nothing to undo", [] {}, "ButtonRedo", 0.95f},
      {"a pause dialog switch", openPause, "CanvasPopup/Dialogs/DialogPause/Group/ButtonVibrate", 0.95f},
      {"the language chooser backdrop", openChooser, "CanvasPopup/Dialogs/DialogPause/Group/GoChooseLANG", 1, 240},
      // Last: the shell's settings popup it opens stays over the scene.
      {"settings, whose handler plays the click", [] {}, "ButtonSetting", 0.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    GameObject* go = harness->Find(c.path);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<AdditionButton>(), nullptr);
    // The taps made by c.open() sound clicks of their own. They have to die away first, so that
    // the one counted after the release belongs to this press.
    harness->Seconds(1.2);  // earlier clicks play out
    ASSERT_EQ(TileClicksPlaying(), 0);
    // The chooser's backdrop has its options over the middle, so its press lands 240 to the right
    // of it.
    const Vec2 at = *harness->ScreenPointOf(go) + Vec2{c.dx, 0};
    InputSystem::PointerDown(4, at);
    harness->Seconds(0.1);
    // Shrinking takes 0.2 seconds, so 0.1 is the midpoint: for a held scale of 0.95 that is (1 +
    // 0.95) / 2 = 0.975. The tolerance leaves room for a frame more or less.
    EXPECT_NEAR(go->transform()->localScale.x, (1 + c.heldScale) / 2, 0.01) << "halfway, linear";
    if (c.heldScale != 1 && std::string(c.path) == "ButtonRedo") Shot("press_mid");
    harness->Seconds(0.2);
    EXPECT_NEAR(go->transform()->localScale.x, c.heldScale, 1e-4);
    InputSystem::PointerUp(4, at);
    harness->Frames(1);
    EXPECT_EQ(TileClicksPlaying(), 1) << "the click sounds once, in the frame of the release";
    harness->Seconds(0.25);
    EXPECT_NEAR(go->transform()->localScale.x, 1, 1e-4);
    // Closes whatever the case opened, since the next one starts from the plain scene. The manager
    // is checked first because it may not be there.
    if (GameMorvix::DialogManager) GameMorvix::DialogManager->HideAllDialog();
    harness->Seconds(0.5);
  }
}

TEST_F(PressEffectTest, TheNextLevelButtonShinesInsideItsPill) {
  StoreLevel(3);
  OpenScene();
  // The popup is shown directly, as the shine does not depend on how the level was won.
  Play()->win->Show();
  harness->Seconds(0.5);
  GameObject* shineGo = harness->Find("CanvasPopup/Win/Group/ButtonNext/Shine");
  ASSERT_NE(shineGo, nullptr);
  auto* shine = shineGo->GetComponent<FlashEfffect>();
  ASSERT_NE(shine, nullptr);
  const float width = UI::RectOf(shineGo)->rect().width;
  Transform* flash = shine->Flash->transform();
  EXPECT_NEAR(flash->localPosition.x, width + 20, 0.01) << "waiting past the right edge";
  // With the half second above, this completes a wait of 1.5 seconds and adds half of a sweep that
  // also lasts 1.5.
  harness->Seconds(1.0 + 0.75);  // the rest of the wait, then half the sweep
  // The sweep runs from width + 20 to -width, so its midpoint is x = 10 whatever the width. The
  // tolerance of 10 covers a frame or so of movement.
  EXPECT_NEAR(flash->localPosition.x, (width + 20 - width) / 2, 10);
  Shot("win_shine");
  // The sweep has 0.75 seconds left, so 0.8 ends just after the flash has jumped back to its
  // start.
  harness->Seconds(0.8);
  EXPECT_NEAR(flash->localPosition.x, width + 20, 0.01) << "the next sweep waits again";
  const Rect pill = UI::RectOf(shineGo->transform()->parent()->gameObject())->WorldBounds();
  const Rect clip = UI::RectOf(shineGo)->WorldBounds();
  // Each round end is half the pill's height wide, so both together take one height off the width.
  // A pill of 300 by 80 leaves at most 220 for the clip, plus half a unit for rounding.
  EXPECT_LE(clip.width, pill.width - pill.height + 0.5f) << "the clip stays off the round ends";
}

}  // namespace
}  // namespace twelve::tilematch::test
