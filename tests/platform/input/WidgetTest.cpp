// Widgets driven by scripted pointers and keys: press look, sliders under two fingers, scrolling,
// paging, text entry and the dropdown.
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PagedScroller.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/input/InputFixture.h"

namespace twelve::test {
namespace {

using Widgets = InputTest;

TEST_F(Widgets, ButtonShowsThePressedLookWhileHeld) {
  Button* b = LoggedButton("B", root(), {0, 0}, {200, 100});
  Image* img = b->GetComponent<Image>();
  img->color = Color(1, 0.5f, 0.2f, 1);
  Down(0, P(0, 0));
  Color pressed = img->DrawnColor(1);
  EXPECT_NEAR(pressed.r, 0.85f, 1e-4f);
  EXPECT_NEAR(pressed.g, 0.425f, 1e-4f);
  EXPECT_NEAR(pressed.a, 1, 1e-4f);
  EXPECT_NEAR(b->transform()->localScale.x, 0.95f, 1e-5f);
  Up(0, P(0, 0));
  EXPECT_EQ(img->DrawnColor(1), img->color);
  EXPECT_EQ(b->transform()->localScale, Vec3(1, 1, 1));
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));

  // A button that cannot be used is drawn at 40 % alpha and does not react.
  b->interactable = false;
  Down(0, P(0, 0));
  EXPECT_NEAR(img->DrawnColor(1).a, 0.4f, 1e-4f);
  EXPECT_EQ(b->transform()->localScale, Vec3(1, 1, 1));
  Up(0, P(0, 0));
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Widgets, GroupsAboveDecideWhetherWidgetsTakeInput) {
  GameObject* row = Box("Row", root(), {0, 0}, {600, 200})->gameObject();
  auto* group = row->AddComponent<CanvasGroup>();
  Button* b = LoggedButton("B", row, {-150, 0}, {200, 100});
  Image* check = ImageBox("Check", row, {150, 0}, {100, 100});
  auto* toggle = check->gameObject()->AddComponent<Toggle>();
  GameObject* mark = ImageBox("Mark", check->gameObject(), {0, 0}, {50, 50})->gameObject();
  toggle->graphic = Ref<Graphic>(mark->GetComponent<Graphic>());
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  Tap(P(150, 0));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->GetComponent<Graphic>()->enabled());
  group->interactable = false;
  Tap(P(-150, 0));
  Tap(P(150, 0));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_NEAR(b->GetComponent<Image>()->DrawnColor(1).a, 0.4f, 1e-4f);
  group->interactable = true;
  Tap(P(150, 0));
  Tap(P(-150, 0));
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(mark->GetComponent<Graphic>()->enabled());
}

Slider* MakeSlider(GameObject* parent, Vec2 pos) {
  RectTransform* rt = UiTest::Box("Slider", parent, pos, {400, 60});
  UiTest::ImageBox("Track", rt->gameObject(), {0, 0}, {400, 60});
  Slider* s = rt->gameObject()->AddComponent<Slider>();
  RectTransform* fill = UiTest::Box("Fill", rt->gameObject(), {0, 0}, {0, 0});
  RectTransform* handle = UiTest::Box("Handle", rt->gameObject(), {0, 0}, {40, 60});
  s->fillRect = Ref<RectTransform>(fill);
  s->handleRect = Ref<RectTransform>(handle);
  s->minValue = 0;
  s->maxValue = 10;
  return s;
}

TEST_F(Widgets, TwoFingersDragTwoSlidersAtOnce) {
  Slider* top = MakeSlider(root(), {0, 300});
  Slider* bottom = MakeSlider(root(), {0, -300});
  bottom->wholeNumbers = true;
  std::vector<float> topValues;
  top->onValueChanged.AddListener([&](float v) { topValues.push_back(v); });
  int releases = 0;
  top->onRelease.AddListener([&] { ++releases; });

  InputSystem::PointerDown(0, P(-200, 300));  // left end of the top slider
  InputSystem::PointerDown(1, P(200, -300));  // right end of the bottom one
  Frame();
  EXPECT_NEAR(top->value(), 0, 1e-4f);
  EXPECT_NEAR(bottom->value(), 10, 1e-4f);
  InputSystem::PointerMove(0, P(-100, 350));  // a quarter along, a little off the track
  InputSystem::PointerMove(1, P(-37, -290));
  Frame();
  EXPECT_NEAR(top->value(), 2.5f, 1e-4f);
  EXPECT_EQ(bottom->value(), 4);  // 4.075 rounded
  InputSystem::PointerUp(0, P(-100, 350));
  InputSystem::PointerMove(1, P(500, -300));  // past the end: clamped
  Frame();
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(top->isHeld());
  EXPECT_TRUE(bottom->isHeld());
  EXPECT_EQ(bottom->value(), 10);
  EXPECT_EQ(topValues, (std::vector<float>{2.5f}));
  // The fill and handle follow the value.
  EXPECT_NEAR(top->fillRect->anchorMax.x, 0.25f, 1e-5f);
  EXPECT_NEAR(top->handleRect->anchorMin.x, 0.25f, 1e-5f);
}

class Scrolling : public InputTest {
 protected:
  // A 400x400 view over content 400 wide, `height` tall, hung from the view's top edge.
  ScrollRect* MakeList(float height) {
    RectTransform* view = Box("View", root(), {0, 0}, {400, 400});
    ImageBox("Back", view->gameObject(), {0, 0}, {400, 400});
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", view->gameObject(), {0, 0}, {400, height});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, height};
    sr->content = Ref<RectTransform>(content);
    sr->horizontal = false;
    return sr;
  }
  static void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
};

TEST_F(Scrolling, DragMovesContentAndEndsSpringBack) {
  ScrollRect* sr = MakeList(1200);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);  // the top shows
  sr->inertia = false;
  Drag(0, {P(0, -100), P(0, -50), P(0, 0), P(0, 100)});
  EXPECT_NEAR(sr->content->anchoredPosition.y, 200, 1e-3f);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.75f, 1e-3f);

  // Pulled past the top, the content lags the finger and springs back after release.
  Drag(0, {P(0, 100), P(0, 0), P(0, -200), P(0, -400)});
  float pulled = sr->content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);
  Frames(90);
  EXPECT_NEAR(sr->content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(Scrolling, DraggingFromAButtonScrollsTheListInsteadOfClicking) {
  ScrollRect* sr = MakeList(1200);
  sr->inertia = false;
  Button* item = LoggedButton("Item", sr->content->gameObject(), {0, 0}, {300, 100});
  RectTransform* irt = UI::RectOf(item);
  irt->anchorMin = irt->anchorMax = {0.5f, 1};
  irt->anchoredPosition = {0, -100};  // 100 below the content's top: at y 640 + 200 - 100
  Tap(P(0, 100));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));
  Drag(0, {P(0, 100), P(0, 130), P(0, 180)});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(sr->content->anchoredPosition.y, 80, 1e-3f);
  EXPECT_FALSE(item->isPressed());
}

TEST_F(Scrolling, FlickKeepsMovingAfterRelease) {
  ScrollRect* sr = MakeList(3000);
  Down(0, P(0, -150));
  for (int i = 1; i <= 5; ++i) Move(0, P(0, -150 + 40.0f * i));
  Up(0, P(0, 50));
  float atRelease = sr->content->anchoredPosition.y;
  Frames(20);
  EXPECT_GT(sr->content->anchoredPosition.y, atRelease + 50);
  EXPECT_GT(sr->velocity().y, 0);
}

// A list opened at a chosen point is held inside its ends; the fixed axis does not move.
TEST_F(Scrolling, ScrollToHoldsTheContentInsideItsEnds) {
  struct Case {
    float height, wanted, placed;
    ScrollRect::MovementType movement;
  } cases[] = {
      {1200, 500, 500, ScrollRect::MovementType::Elastic},
      {1200, 2060, 800, ScrollRect::MovementType::Elastic},  // past the last row: its bottom at the view's
      {1200, 800, 800, ScrollRect::MovementType::Clamped},
      {1200, -50, 0, ScrollRect::MovementType::Clamped},     // above the first row
      {300, 140, 0, ScrollRect::MovementType::Elastic},      // shorter than the view: stays at the top
      {1200, 2060, 2060, ScrollRect::MovementType::Unrestricted},
  };
  for (const Case& c : cases) {
    ScrollRect* sr = MakeList(c.height);
    sr->movementType = c.movement;
    sr->ScrollTo({35, c.wanted});
    EXPECT_NEAR(sr->content->anchoredPosition.y, c.placed, 1e-3f) << c.height << " " << c.wanted;
    EXPECT_EQ(sr->content->anchoredPosition.x, 0) << "the fixed axis does not move";
    EXPECT_EQ(sr->velocity(), Vec2{});
    Frames(30);
    EXPECT_NEAR(sr->content->anchoredPosition.y, c.placed, 1e-3f) << "and stays there";
    sr->gameObject()->SetActive(false);
  }
}

// The mouse wheel: a notch moves the list 60 units, down the page when turned toward the user, and never
// past an end; a sideways wheel scrolls a list that only goes up and down; a pager keeps its page.
TEST_F(Scrolling, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  ScrollRect* sr = MakeList(1200);
  struct Step {
    Vec2 at, notches;
    float y;
  } steps[] = {
      {P(0, 0), {0, -1}, 60},    {P(0, 150), {0, -3}, 240}, {P(0, 0), {0, 1.5f}, 150},
      {P(0, 0), {0, 10}, 0},     {P(0, 0), {0, -40}, 800},  {P(0, 0), {2, 0}, 800},
      {P(0, 0), {-2, 0}, 680},   {P(0, 300), {0, -1}, 680},  // outside the view: nothing
  };
  for (const Step& s : steps) {
    InputSystem::Wheel(s.at, s.notches);
    Frame();
    EXPECT_NEAR(sr->content->anchoredPosition.y, s.y, 1e-3f) << s.notches.x << " " << s.notches.y;
  }
  Frames(30);
  EXPECT_NEAR(sr->content->anchoredPosition.y, 680, 1e-3f) << "no spring back after a wheel";
}

class Paging : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    RectTransform* view = Box("Pager", root(), {0, 0}, {600, 400});
    ImageBox("Back", view->gameObject(), {0, 0}, {600, 400});
    pager = view->gameObject()->AddComponent<PagedScroller>();
    RectTransform* content = Box("Pages", view->gameObject(), {0, 0}, {600, 400});
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Box("Page" + std::to_string(i), content->gameObject(), {0, 0}, {600, 400});
    pager->content = Ref<RectTransform>(content);
    pager->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
  }
  float ContentX() const { return pager->content->anchoredPosition.x; }
  PagedScroller* pager = nullptr;
  std::vector<int> changes;
};

TEST_F(Paging, ReportsAndAcceptsItsPage) {
  pager->GoToPage(2, false);
  Frame();
  Frame();
  EXPECT_EQ(pager->currentPage(), 2);
  EXPECT_NEAR(ContentX(), -1200, 0.5f);

  // A swipe left over a fifth of the view turns to the next page and settles on it.
  Drag(0, {P(200, 0), P(100, 0), P(-50, 0)});
  EXPECT_EQ(pager->currentPage(), 3);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(ContentX(), -1800, 0.5f);
  // A short drag settles back on the same page.
  Drag(0, {P(0, 0), P(40, 0), P(60, 0)});
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(pager->currentPage(), 3);
  EXPECT_NEAR(ContentX(), -1800, 0.5f);
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));
  // The wheel does not move the pages.
  InputSystem::Wheel(P(0, 0), {0, -3});
  Frame();
  EXPECT_NEAR(ContentX(), -1800, 0.5f);

  // A page that does not exist is clamped, with a log line.
  Log::SetCapture(true);
  pager->GoToPage(9);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(pager->currentPage(), 3);
  EXPECT_NE(Log::Captured().find("page 9"), std::string::npos);
  pager->GoToPage(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(ContentX(), 0, 0.5f);
  Log::SetCapture(false);
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileSelected) {
  Image* box = ImageBox("Field", root(), {0, 200}, {400, 90});
  auto* field = box->gameObject()->AddComponent<InputField>();
  Text* shown = UI::MakeText(box->gameObject(), "");
  Text* hint = UI::MakeText(box->gameObject(), "Level");
  field->textComponent = Ref<Text>(shown);
  field->placeholder = Ref<Graphic>(hint);
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 3;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

  InputSystem::Text("5");  // not selected yet: ignored
  Frame();
  Tap(P(0, 200));
  EXPECT_TRUE(field->isFocused());
  InputSystem::Text("1x2");
  InputSystem::KeyDown(KeyCode::Backspace);
  InputSystem::Text("-34");  // a minus only leads; the limit stops the rest
  Frame();
  EXPECT_EQ(field->text(), "134");
  EXPECT_EQ(shown->text, "134");
  EXPECT_FALSE(hint->enabled());
  InputSystem::KeyDown(KeyCode::Return);
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"134"}));

  // Selecting again and pressing elsewhere also ends the edit.
  Tap(P(0, 200));
  InputSystem::KeyDown(KeyCode::Backspace);
  Frame();
  Tap(P(0, -500));
  EXPECT_EQ(ended, (std::vector<std::string>{"134", "13"}));
  field->contentType = InputField::ContentType::Standard;
  field->characterLimit = 2;
  field->SetText("héllo");
  EXPECT_EQ(field->text(), "hé");  // the limit counts characters, not bytes
}

TEST_F(Widgets, DropdownOpensPicksAndCloses) {
  Image* box = ImageBox("Choice", root(), {0, 300}, {300, 88});
  auto* dd = box->gameObject()->AddComponent<Dropdown>();
  dd->options = {"EASY", "MEDIUM", "HARD"};
  Text* caption = UI::MakeText(box->gameObject(), "");
  dd->captionText = Ref<Text>(caption);
  std::vector<int> labelled;
  dd->onItemCreated = [&](int i, Text*) { labelled.push_back(i); };
  std::vector<int> values;
  dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
  Frame();
  EXPECT_EQ(caption->text, "EASY");

  Tap(P(0, 300));
  ASSERT_TRUE(dd->isExpanded());
  EXPECT_EQ(labelled, (std::vector<int>{0, 1, 2}));
  // Items hang under the box, 88 each after 8 of padding: the third is centred 8 + 88 * 2.5 below.
  Tap(P(0, 300 - 44 - 8 - 88 * 2.5f));
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text, "HARD");

  Tap(P(0, 300));
  Tap(P(0, -550));  // outside the list
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(values, (std::vector<int>{2}));
  dd->SetValue(7);  // a wrong stored index falls back to the last option
  EXPECT_EQ(dd->value(), 2);
}

}  // namespace
}  // namespace twelve::test
