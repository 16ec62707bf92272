// The component base: finding the scene's root controller again after it is gone, and the counting texts.
#include "games/common/scene/BaseController.h"

#include <gtest/gtest.h>

#include "platform/app/testing/SceneHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace twelve {
namespace {

// It needs no members of its own: GameController looks the root up by this type.
class DemoRoot : public BaseController {};

void BuildWithRoot(Scene&) { GameObject::Create("Root")->AddComponent<DemoRoot>(); }
void BuildEmpty(Scene&) { UI::CreateObject("Canvas")->AddComponent<Canvas>(); }

TEST(BaseControllerTest, TheRootIsFoundAgainInEachSceneAndIsEmptyWhereThereIsNone) {
  SceneHarness h({{"Empty", BuildEmpty}, {"WithRoot", BuildWithRoot}});
  h.Load("Empty");
  // Asking while no root exists is part of the test: if this null were remembered, the lookup
  // after the next load would fail.
  EXPECT_EQ(BaseController::GameController<DemoRoot>(), nullptr);
  h.Load("WithRoot");
  DemoRoot* first = BaseController::GameController<DemoRoot>();
  ASSERT_NE(first, nullptr) << "an empty answer is not kept";
  EXPECT_EQ(BaseController::GameController<DemoRoot>(), first);
  h.Load("Empty");
  EXPECT_EQ(BaseController::GameController<DemoRoot>(), nullptr) << "the root of a scene left is gone";
  h.Load("WithRoot");
  // The pointer is not compared with `first`, because that object was destroyed with its scene and
  // a new one may be given the same address.
  EXPECT_NE(BaseController::GameController<DemoRoot>(), nullptr);
}

TEST(BaseControllerTest, CountingTextsEndOnTheirTargetAfterTheDelay) {
  SceneHarness h({{"Empty", BuildEmpty}});
  h.Load("Empty");
  GameObject* canvas = GameObject::Find("Canvas");
  struct Case {
    int to;
    bool time;
    const char* shown;
  };
  // The time form uses the counter format, so 75 shows as 01:15 and 90000 as 1D 1H; the number
  // form appends its suffix.
  const Case cases[] = {{75, true, "01:15"}, {90000, true, "1D 1H"}, {5, false, "5x"}};
  std::vector<Text*> labels;
  for (const Case& c : cases) {
    Text* label = UI::CreateObject("Label", canvas)->AddComponent<Text>();
    labels.push_back(label);
    // Each text counts from 0 for one second after a delay of half a second, so it is done at 1.5
    // seconds.
    if (c.time) BaseController::TweenTime(0, c.to, label, 1, 0.5f);
    else BaseController::TweenNumber(0, c.to, label, 1, "x", 0.5f);
  }
  h.Seconds(0.4);
  // At 0.4 seconds the delay still runs; a label may be untouched or already show the start value.
  for (Text* label : labels) EXPECT_TRUE(label->text.empty() || label->text == "00:00" || label->text == "0x");
  // This brings the clock to 1.7 seconds, past the end of the count.
  h.Seconds(1.3);
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text, cases[i].shown);
}

}  // namespace
}  // namespace twelve
