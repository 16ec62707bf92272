// The grey-out ramp and its removal, the safe-area fit and the recording cursor's flash.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "shell/CreativeContrller.h"
#include "shell/GrayScaleObject.h"
#include "shell/SafeAreaFitter.h"

namespace twelve::testing {
namespace {

using SmallComponentsTest = ShellTest;

// Drives three small components on hand-made UI objects inside the booted app, with the harness
// supplying the frames their timing depends on. Results that must hold at once, such as restored
// colours or fitted anchors, are read with no frame in between; ramps and flashes are read after a
// set stretch of time.
TEST_F(SmallComponentsTest, GreyOutRampsOverAFifthOfASecondAndStopsWhenRemoved) {
  SwitchTo("BlockPuzzle");
  GameObject* cell = UI::CreateObject("Cell");
  Image* img = cell->AddComponent<Image>();
  img->color = Color(1, 0, 0, 1);
  auto* grey = cell->AddComponent<GrayScaleObject>();
  harness->Frames(2);
  float early = grey->GrayscaleAmount();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  harness->Seconds(0.3);
  // 0.3 seconds is past the end of the ramp, and the exact comparison demands that it lands on 1
  // and not merely near it.
  EXPECT_EQ(grey->GrayscaleAmount(), 1);
  EXPECT_NEAR(img->color.r, img->color.g, 1e-5f);  // grey
  grey->RemoveGrayScale();
  EXPECT_EQ(img->color, Color(1, 0, 0, 1));

  // Removed during its ramp: the ramp ends with it and the colours come back.
  auto* again = cell->AddComponent<GrayScaleObject>();
  harness->Frames(3);
  // Three frames in, the ramp is still under way. This takes the plain Destroy path instead of
  // RemoveGrayScale, and the 30 frames after it would let a surviving ramp tint the image again.
  Destroy(again);
  harness->Frames(30);
  EXPECT_EQ(img->color, Color(1, 0, 0, 1));
}

TEST_F(SmallComponentsTest, SafeAreaFitterAnchorsToTheSafeArea) {
  struct Case {
    Rect safe;
    Vec2 min, max;
  };
  // An empty rect must give anchors over the full screen. The second case works out on a height of
  // 1280: 64 / 1280 = 0.05 at the bottom and (64 + 1152) / 1280 = 0.95 at the top.
  const Case cases[] = {{{0, 0, 0, 0}, {0, 0}, {1, 1}}, {{0, 64, 720, 1152}, {0, 0.05f}, {1, 0.95f}}};
  for (const Case& c : cases) {
    Screen::SetSafeArea(c.safe);
    GameObject* go = UI::CreateObject("Fitted");
    // The safe area is set beforehand and no frame runs before the checks, so the fitter has to
    // set its anchors while it is being added.
    go->AddComponent<SafeAreaFitter>();
    RectTransform* rt = UI::RectOf(go);
    EXPECT_NEAR(rt->anchorMin.x, c.min.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMin.y, c.min.y, 1e-5f);
    EXPECT_NEAR(rt->anchorMax.x, c.max.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMax.y, c.max.y, 1e-5f);
  }
  // The safe area is static state that outlives the fixture, so it is put back for later tests.
  Screen::SetSafeArea({});
}

TEST_F(SmallComponentsTest, CursorFollowsThePointerAndFlashesOnPress) {
  GameObject* root = UI::CreateObject("Creative");
  GameObject* hand = UI::CreateObject("Hand", root);
  GameObject* normal = UI::CreateObject("Normal", hand);
  GameObject* click = UI::CreateObject("Click", hand);
  click->SetActive(false);
  auto* c = root->AddComponent<CreativeContrller>();
  c->Hand = hand->transform();
  c->Normal = normal;
  c->Click = click;
  InputSystem::PointerDown(InputSystem::kMousePointerId, {200, 300});
  harness->Frames(1);
  EXPECT_TRUE(click->activeSelf());
  EXPECT_FALSE(normal->activeSelf());
  EXPECT_NEAR(hand->transform()->position().x, 200, 1e-3f);
  EXPECT_NEAR(hand->transform()->position().y, 300, 1e-3f);
  InputSystem::PointerUp(InputSystem::kMousePointerId, {200, 300});
  harness->Seconds(0.2);
  EXPECT_FALSE(click->activeSelf());
  EXPECT_TRUE(normal->activeSelf());
}

}  // namespace
}  // namespace twelve::testing
