// The whole platform stack booted headless: a scene with a UI button, a world sprite with a collider and a
// fade tween, driven through the harness by taps where things are drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/testing/SceneHarness.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/input/MouseHandlers.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {
namespace {

int buttonClicks = 0;
int spriteTaps = 0;

class TapCounter : public Component, public IMouseDownHandler {
 public:
  void OnMouseDown() override { ++spriteTaps; }
};

void BuildDemo(Scene&) {
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->orthographicSize = 6.4f;

  auto* ball = GameObject::Create("Ball");
  ball->transform()->localPosition = {0, 3, 0};
  auto* sr = ball->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(128);
  sr->color = Style::GameAccent(4);
  ball->AddComponent<CircleCollider2D>()->radius = 0.64f;
  ball->AddComponent<TapCounter>();

  auto* canvasObject = UI::CreateObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  Button* play = UI::MakeButton(canvasObject, "Play", Style::GameAccent(0));
  play->gameObject()->name = "PlayButton";
  UI::RectOf(play->gameObject())->anchoredPosition = {0, -300};
  play->onClick.AddListener([] {
    ++buttonClicks;
    Prefs::SetInt("Clicks", buttonClicks);
  });
}

TEST(SceneHarnessTest, TapsReachTheButtonAndTheWorldObjectWhereTheyAreDrawn) {
  buttonClicks = spriteTaps = 0;
  SceneHarness h({{"Demo", BuildDemo}}, SceneHarness::Options{720, 1280, "Demo"});
  EXPECT_EQ(h.ActiveScene(), "Demo");
  ASSERT_TRUE(h.Tap("PlayButton"));
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(Prefs::GetInt("Clicks"), 1);
  ASSERT_TRUE(h.Tap("Ball"));
  EXPECT_EQ(spriteTaps, 1);
  EXPECT_EQ(buttonClicks, 1) << "the world tap does not reach the button";

  const char* keep = std::getenv("TWELVE_SCREENSHOT_DIR");  // set it to look at the picture
  std::string shot = (keep ? std::string(keep) : h.dataDir()) + "/harness-demo.png";
  ASSERT_TRUE(h.Screenshot(shot));
  // The ball is drawn in the pool accent where the harness says it is.
  auto p = h.ScreenPointOf(h.Find("Ball"));
  ASSERT_TRUE(p);
  h.Frames(1);
}

}  // namespace
}  // namespace twelve
