// Which UI target hears a pointer: only the topmost one, through groups, masks and canvases; and when a
// press becomes a click or a drag.
#include <functional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "tests/platform/input/InputFixture.h"

namespace twelve::test {
namespace {

// Scripts pointer gestures against two overlapping buttons and compares the names collected in
// `clicks`, or a probe's log, with the expected list. Table-driven tests pair a scene change or a
// pointer path with its result. Buttons are made anew by each SetUp(), so `a` and `b` are valid
// only until the next TearDown().
class Targets : public InputTest {
 public:
  // Two overlapping buttons: A from x -150..50, B (the later sibling) from -50..150.
  void SetUp() override {
    // The base set-up must come first: the buttons are parented to its root().
    InputTest::SetUp();
    a = LoggedButton("A", root(), {-50, 0}, {200, 200});
    b = LoggedButton("B", root(), {50, 0}, {200, 200});
  }
  Button* a = nullptr;
  Button* b = nullptr;
};

TEST_F(Targets, OnlyTheTopmostTargetHearsThePointer) {
  struct Case {
    const char* name;
    // The fixture is passed in at call time because the table is built before the scene is
    // rebuilt; a button pointer captured here would be stale by then.
    std::function<void(Targets&)> setup;
    Vec2 at;
    std::vector<std::string> clicked;
  };
  // P(0, 0) lies in both buttons, while P(-120, 0) lies in A alone.
  const Case cases[] = {
      {"overlap goes to the later sibling", [](Targets&) {}, P(0, 0), {"B"}},
      {"A alone", [](Targets&) {}, P(-120, 0), {"A"}},
      {"B lets the pointer through", [](Targets& t) { t.b->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       P(0, 0), {"A"}},
      {"a blocking panel over both",
       [](Targets& t) {
         Image* panel = ImageBox("Panel", t.root(), {0, 0}, {720, 1280}, Color::Clear());
         panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;  // invisible, still blocking
       },
       P(0, 0), {}},
      {"a panel that lets the pointer through",
       [](Targets& t) {
         Image* panel = ImageBox("Panel", t.root(), {0, 0}, {720, 1280});
         panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       P(0, 0), {"B"}},
      {"a panel that takes no hits",
       [](Targets& t) { ImageBox("Panel", t.root(), {0, 0}, {720, 1280})->raycastTarget = false; }, P(0, 0), {"B"}},
      {"B clipped away by a mask",
       [](Targets& t) {
         // The mask spans x 150 to 250, so the tap at x 0 falls outside it and B cannot be hit
         // there.
         GameObject* mask = Box("Mask", t.root(), {200, 0}, {100, 100})->gameObject();
         mask->AddComponent<RectMask2D>();
         t.b->transform()->SetParent(mask->transform());
       },
       P(0, 0), {"A"}},
      {"a canvas sorted above covers both",
       [](Targets&) {
         Canvas* top = MakeCanvas("Top", 10);
         ImageBox("Cover", top->gameObject(), {0, 0}, {720, 1280});
       },
       P(-120, 0), {}},
      {"inactive B is not there", [](Targets& t) { t.b->gameObject()->SetActive(false); }, P(0, 0), {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case alters the scene, so it starts from a fresh one, including the first, which
    // replaces the scene gtest set up. SetUp() does not empty `clicks`, hence the clear. The last
    // scene is left for gtest to tear down.
    TearDown();
    SetUp();
    clicks.clear();
    c.setup(*this);
    Tap(c.at);
    EXPECT_EQ(clicks, c.clicked);
  }
}

TEST_F(Targets, UiUnderThePointerIsReported) {
  InputSystem::PointerDown(4, P(0, 0));
  // 500 above the centre is clear of both buttons, which reach only 100 up. Id 77 was never
  // pressed and must report false too.
  InputSystem::PointerDown(5, P(300, 500));
  Frame();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(4));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(5));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(77));
}

TEST_F(Targets, ClickNeedsReleaseOverThePressedTargetWithinTheThreshold) {
  // On a 1080x1920 screen (scale 1.5) the threshold is 15 screen pixels.
  Screen::SetSizeOverride(1080, 1920);
  Vec2 onB{540 + 100 * 1.5f, 960};
  struct Case { const char* name; std::vector<Vec2> path; std::vector<std::string> clicked; };
  // Distance is measured from the press point: (9, 9) is about 12.7 pixels and still a click,
  // while 16 exceeds 15 and cancels it even though the pointer returns. In the last case y 1500 is
  // (1500 - 960) / 1.5 = 360 canvas units above the centre, beyond both buttons.
  const Case cases[] = {
      {"still", {onB, onB}, {"B"}},
      {"small wobble", {onB, onB + Vec2{9, 9}, onB + Vec2{12, 0}}, {"B"}},
      {"moved past the threshold and back", {onB, onB + Vec2{0, 16}, onB}, {}},
      {"released over another button", {onB, Vec2{540 - 130 * 1.5f, 960}}, {}},
      {"released off every button", {onB, Vec2{540, 1500}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    Drag(0, c.path);
    EXPECT_EQ(clicks, c.clicked);
    EXPECT_FALSE(b->isPressed());
  }
}

// Records the drag calls it gets.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                  public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  // Begin fires only after the pointer has moved, so the press position is kept to show that the
  // event still carries the original point.
  void OnBeginDrag(PointerEventData& e) override { log.push_back("begin"); start = e.pressPosition; }
  void OnDrag(PointerEventData& e) override { log.push_back("drag"); last = e.position; }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  std::vector<std::string> log;
  Vec2 start, last;
};

TEST_F(Targets, DragStartsPastTheThresholdAndBubblesFromChildren) {
  // The probe sits on the parent of a plain image: events bubble up to it.
  RectTransform* holder = Box("Holder", root(), {0, -400}, {300, 300});
  auto* probe = holder->gameObject()->AddComponent<DragProbe>();
  ImageBox("Face", holder->gameObject(), {0, 0}, {300, 300});
  // The 5 pixel move is under the threshold and logs nothing. The move to 40 passes it and starts
  // the drag, and the release ends it.
  Drag(0, {P(0, -400), P(5, -400), P(40, -400), P(60, -380)});
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "end"}));
  ExpectNear(probe->start, P(0, -400));
  ExpectNear(probe->last, P(60, -380));
}

}  // namespace
}  // namespace twelve::test
