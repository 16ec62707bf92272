// The shared popup fade: a delayed show stays transparent until its wait is over, and a hide keeps the
// blocker up until the popup is gone, then runs the popup's own follow-up exactly once.
#include "games/common/scene/PopupFade.h"

#include <gtest/gtest.h>

#include "platform/app/testing/SceneHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace twelve {
namespace {

// Che, the touch blocker, is a child of the popup, and both start inactive, so a test sees just
// what Show and Hide switch on.
void BuildPopup(Scene&) {
  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* popup = UI::CreateObject("Popup", canvas);
  popup->AddComponent<CanvasGroup>();
  UI::CreateObject("Che", popup)->SetActive(false);
  popup->SetActive(false);
}

// Members are destroyed in reverse order, so the fade and its references go before the harness
// that owns the scene.
struct PopupFadeTest : ::testing::Test {
  SceneHarness h{{{"Popup", BuildPopup}}};
  GameObject* popup = nullptr;
  GameObject* che = nullptr;
  PopupFade fade;

  void SetUp() override {
    h.Load("Popup");
    GameObject* canvas = h.Find("Canvas");
    // The popup and its blocker are inactive here and are reached through the transforms below the
    // active canvas.
    popup = canvas->transform()->Find("Popup")->gameObject();
    che = popup->transform()->Find("Che")->gameObject();
    fade = PopupFade{Ref<CanvasGroup>(popup->GetComponent<CanvasGroup>()), Ref<GameObject>(che)};
  }
  float Alpha() const { return popup->GetComponent<CanvasGroup>()->alpha; }
};

TEST_F(PopupFadeTest, ADelayedShowStaysTransparentUntilItsWaitIsOver) {
  fade.Show(popup, 0.5f);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(che->activeSelf());
  h.Seconds(0.4);
  EXPECT_EQ(Alpha(), 0) << "the wait has not passed yet";
  // One second in total: the half-second wait, then time enough for the fade to reach full
  // opacity.
  h.Seconds(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(PopupFadeTest, HideBlocksTouchesUntilGoneThenRunsTheFollowUpOnce) {
  fade.Show(popup);
  h.Seconds(0.5);
  // The callbacks hold this counter by reference, so it must live as long as the harness may still
  // run them.
  int followUps = 0;
  fade.Hide(popup, [&] { ++followUps; });
  EXPECT_TRUE(che->activeSelf());
  // This lands in the middle of the fade, so alpha must lie strictly between 0 and 1; the next 0.3
  // seconds take it past the end.
  h.Seconds(0.15);
  EXPECT_TRUE(che->activeSelf()) << "touches are blocked while the popup fades out";
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  EXPECT_EQ(followUps, 0);
  h.Seconds(0.3);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(che->activeSelf());
  EXPECT_EQ(followUps, 1);
  // The popup is already inactive, so its follow-up must not run a second time.
  fade.Hide(popup, [&] { ++followUps; });
  h.Seconds(0.5);
  EXPECT_EQ(followUps, 1) << "hiding a hidden popup does nothing";
}

}  // namespace
}  // namespace twelve
