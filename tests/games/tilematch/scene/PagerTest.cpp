// The tab pager and the list view on one of its pages, driven by pointer events through the input
// system on a 720x1280 screen: page turns by swipe length, the easing onto a page, and the direction
// lock that decides whether a drag on the list scrolls the list or turns the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/tilematch/scene/MyScrollRect.h"
#include "games/tilematch/scene/MySnapScroll.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Style.h"

namespace twelve::tilematch::test {
namespace {

// One screen pixel is 1.5 units of the 1080x1920 design canvas the pages are laid out in.
constexpr float kUnitsPerPixel = 1.5f;
constexpr float kPage = 1080;

Image* Panel(const std::string& name, GameObject* parent, Vec2 size, Color color) {
  GameObject* go = UI::CreateObject(name, parent);
  UI::RectOf(go)->sizeDelta = size;
  Image* img = go->AddComponent<Image>();
  img->color = color;
  return img;
}

// Full-screen coloured tabs on a pager; tab 2 (when there is one) holds a list 800x1000 units in the
// middle of the screen whose 3000-unit content hangs from the list's top edge.
void BuildPagerScene(int tabCount) {
  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>()->referenceResolution = {1080, 1920};

  Image* pagerBack = Panel("Pager", canvas, {0, 0}, Style::BackgroundTop);
  UI::RectOf(pagerBack)->StretchToParent();
  GameObject* pager = pagerBack->gameObject();
  // The view first: it moves the pages with the finger, then the pager holds them inside its bounds.
  auto* view = pager->AddComponent<ScrollRect>();
  view->vertical = false;
  view->inertia = false;
  view->movementType = ScrollRect::MovementType::Unrestricted;
  auto* snap = pager->AddComponent<MySnapScroll>();
  GameObject* pages = UI::CreateObject("Pages", pager);
  UI::RectOf(pages)->sizeDelta = {kPage, 1920};
  view->content = Ref<RectTransform>(UI::RectOf(pages));
  snap->ContentPanel = view->content;
  for (int i = 0; i < tabCount; ++i) {
    Image* tab = Panel("Tab" + std::to_string(i), pages, {100, 1920}, Style::Rgb(0x3B82F6 + 0x101000 * i));
    snap->Tabs.emplace_back(UI::RectOf(tab));
  }
  if (tabCount < 3) return;

  Image* listBack = Panel("List", snap->Tabs[2]->gameObject(), {800, 1000}, Style::PanelFill);
  listBack->gameObject()->AddComponent<RectMask2D>();
  auto* list = listBack->gameObject()->AddComponent<MyScrollRect>();
  list->horizontal = false;
  list->parentScroll = Ref<ScrollRect>(view);
  list->parentMySnapScroll = Ref<MySnapScroll>(snap);
  GameObject* rows = UI::CreateObject("Rows", listBack->gameObject());
  RectTransform* rt = UI::RectOf(rows);
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 3000};
  for (int i = 0; i < 10; ++i)
    UI::RectOf(Panel("Row" + std::to_string(i), rows, {700, 250}, Style::Rgb(0xF59E0B)))->anchoredPosition = {
        0, 1375 - 300.0f * i};
  list->content = Ref<RectTransform>(rt);
}

class Pager : public ::testing::Test {
 protected:
  void Open(int tabCount = 5) {
    harness.reset();
    pagesAtCallBack.clear();
    harness = std::make_unique<SceneHarness>(
        std::vector<SceneDefinition>{{"Pager", [tabCount](Scene&) { BuildPagerScene(tabCount); }}},
        SceneHarness::Options{720, 1280, "Pager"});
    snap = harness->Find("Pager")->GetComponent<MySnapScroll>();
    view = harness->Find("Pager")->GetComponent<ScrollRect>();
    if (GameObject* l = harness->Find("List")) list = l->GetComponent<MyScrollRect>();
    snap->SetFocusCallBack([this] { pagesAtCallBack.push_back(snap->MinTabIndex); });
  }
  void TearDown() override { Log::SetCapture(false); }

  // Shows a page and lets the pages settle on it.
  void ShowPage(int page) {
    snap->SetMixTabIndex(page);
    harness->Seconds(2);
  }
  float PagesX() const { return snap->ContentPanel->anchoredPosition.x; }
  float RowsY() const { return list->content->anchoredPosition.y; }

  // One frame per step: press at the first point, move through the rest; Release lifts at the last.
  void Press(const std::vector<Vec2>& path) {
    InputSystem::PointerDown(0, path.front());
    harness->Frames(1);
    last = path.front();
    for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
  }
  void MoveTo(Vec2 p, int frames = 1) {
    InputSystem::PointerMove(0, p);
    harness->Frames(frames);
    last = p;
  }
  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/pager_" + name + ".png"));
  }
  void Release() {
    InputSystem::PointerUp(0, last);
    harness->Frames(1);
  }

  std::unique_ptr<SceneHarness> harness;
  MySnapScroll* snap = nullptr;
  ScrollRect* view = nullptr;
  MyScrollRect* list = nullptr;
  std::vector<int> pagesAtCallBack;
  Vec2 last;
};

TEST_F(Pager, LaysTheTabsOutOneScreenWideAroundThePageInTheMiddle) {
  Open();
  EXPECT_EQ(snap->MinTabIndex, 2);
  EXPECT_EQ(snap->_tabSize, kPage);
  EXPECT_EQ(snap->_tabsPos, (std::vector<float>{-2 * kPage, -kPage, 0, kPage, 2 * kPage}));
  EXPECT_EQ(snap->_minPos, -2 * kPage);
  EXPECT_EQ(snap->_maxPos, 2 * kPage);
  for (int i = 0; i < 5; ++i) {
    auto at = harness->ScreenPointOf(harness->Find("Tab" + std::to_string(i)));
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 360 + 720 * (i - 2), 0.01f) << i;
  }
  // With an even count the middle is the upper of the two middle tabs.
  Open(4);
  EXPECT_EQ(snap->_tabsPos, (std::vector<float>{-2 * kPage, -kPage, 0, kPage}));
}

// A swipe on the pages turns one page when the finger travels more than 15 159ths of the screen width
// (67.9 pixels) after the drag begins; it never turns past the first page or page 4.
TEST_F(Pager, ASwipeTurnsOnePageWhenLongEnough) {
  Open();
  struct Case {
    int from;
    float travel;  // pixels the finger moves after the drag begins, positive to the left
    int to;
  } cases[] = {
      {2, 69, 3},   {2, 67, 2},  {2, -69, 1}, {2, -67, 2}, {2, 600, 3},  // one page however long the swipe
      {4, 400, 4},  {4, 30, 4},  {4, -100, 3}, {0, -400, 0}, {0, 100, 1}, {3, -600, 2},
  };
  for (const Case& c : cases) {
    ShowPage(c.from);
    pagesAtCallBack.clear();
    // The drag begins at the first move past the 10-pixel threshold, 12 pixels from the press.
    const float dir = c.travel > 0 ? -1.0f : 1.0f;
    Press({{360, 1150}, {360 + 12 * dir, 1150}, {360 + 12 * dir - c.travel, 1150}});
    Release();
    EXPECT_EQ(snap->MinTabIndex, c.to) << c.from << " " << c.travel;
    EXPECT_EQ(pagesAtCallBack, std::vector<int>{c.to}) << c.from << " " << c.travel;
    EXPECT_FALSE(snap->IsDragging);
    harness->Seconds(2);
    EXPECT_NEAR(PagesX(), -kPage * (c.to - 2), 0.5f) << c.from << " " << c.travel;
  }
}

// While the finger is down the pages follow it, held inside the outer tabs, and do not ease back.
TEST_F(Pager, ThePagesFollowTheFingerWithinTheOuterTabs) {
  Open();
  ShowPage(4);
  Press({{600, 1150}, {580, 1150}, {500, 1150}});
  EXPECT_NEAR(PagesX(), -2 * kPage, 0.01f) << "already on the last tab: held there";
  // Back to the right: the pages follow from where the finger was pressed, and hold while it rests.
  MoveTo({700, 1150}, 30);
  EXPECT_NEAR(PagesX(), -2 * kPage + 100 * kUnitsPerPixel, 0.01f);
  EXPECT_TRUE(snap->IsDragging);
  Release();
  EXPECT_EQ(snap->MinTabIndex, 3);

  ShowPage(0);
  Press({{100, 1150}, {120, 1150}, {700, 1150}});
  EXPECT_NEAR(PagesX(), 2 * kPage, 0.01f) << "held at the first tab";
  Release();
  EXPECT_EQ(snap->MinTabIndex, 0);

  // Four tabs sit off centre (the third is in the middle): the bounds are still the first and last page.
  Open(4);
  EXPECT_EQ(snap->_minPos, -kPage);
  EXPECT_EQ(snap->_maxPos, 2 * kPage);
  ShowPage(0);
  Press({{300, 1150}, {280, 1150}, {260, 1150}});
  EXPECT_NEAR(PagesX(), 2 * kPage - 40 * kUnitsPerPixel, 0.01f);
  MoveTo({700, 1150});
  EXPECT_NEAR(PagesX(), 2 * kPage, 0.01f);
  Release();
  ShowPage(3);
  Press({{300, 1150}, {280, 1150}, {100, 1150}});
  EXPECT_NEAR(PagesX(), -kPage, 0.01f);
  Release();
  EXPECT_EQ(snap->MinTabIndex, 3);
}

// Between drags the pages move toward the page shown by min(1, 8 x frame time) of the way left.
TEST_F(Pager, ThePagesEaseOntoThePageShown) {
  Open();
  struct Case {
    float dt, x;
  } cases[] = {{1.0f / 60, -kPage * 8 / 60}, {0.1f, -kPage * 0.8f}, {0.125f, -kPage}, {0.25f, -kPage}};
  for (const Case& c : cases) {
    snap->ContentPanel->anchoredPosition.x = 0;
    snap->SetMixTabIndex(3);
    Engine::Frame(c.dt);
    EXPECT_NEAR(PagesX(), c.x, 0.01f) << c.dt;
    snap->SetMixTabIndex(2);
    harness->Seconds(2);
  }
  // The second frame covers the same share of what is left.
  snap->SetMixTabIndex(0);
  Engine::Frame(0.05f);
  Engine::Frame(0.05f);
  EXPECT_NEAR(PagesX(), 2 * kPage * (1 - 0.6f * 0.6f), 0.01f);
}

// A page with no tab is never looked up: a bad index is clamped with a log line, the start page is
// held to the tabs there are, and swipes stop at the last tab.
TEST_F(Pager, PagesWithoutATabAreClamped) {
  Log::SetCapture(true);
  Open(2);
  EXPECT_EQ(snap->MinTabIndex, 1);
  EXPECT_NE(Log::Captured().find("page 2 has no tab"), std::string::npos);
  harness->Seconds(2);
  EXPECT_NEAR(PagesX(), 0, 0.5f);

  Open(3);
  Press({{360, 1150}, {348, 1150}, {100, 1150}});
  Release();
  EXPECT_EQ(snap->MinTabIndex, 2) << "the last of three tabs";
  struct Case {
    int asked, shown;
  } cases[] = {{7, 2}, {-1, 0}, {1, 1}};
  for (const Case& c : cases) {
    Log::ClearCaptured();
    snap->SetMixTabIndex(c.asked);
    EXPECT_EQ(snap->MinTabIndex, c.shown) << c.asked;
    EXPECT_EQ(Log::Captured().find("has no tab") != std::string::npos, c.asked != c.shown) << c.asked;
  }
  // A stray value written straight into the field eases onto the last tab.
  snap->MinTabIndex = 9;
  harness->Seconds(2);
  EXPECT_NEAR(PagesX(), -kPage, 0.5f);
}

// The list's first movement decides the gesture. Up and down: the list scrolls for the whole gesture,
// even when the finger then goes sideways, and the pager keeps its page.
TEST_F(Pager, ADragThatStartsMostlyVerticalScrollsOnlyTheList) {
  Open();
  const float rows = RowsY();
  Press({{360, 500}, {372, 530}, {372, 600}, {600, 620}, {150, 650}});
  EXPECT_TRUE(list->isSetDirection);
  EXPECT_TRUE(list->isDragVertical);
  EXPECT_NEAR(RowsY(), rows + 150 * kUnitsPerPixel, 0.01f);
  EXPECT_EQ(list->content->anchoredPosition.x, 0);
  EXPECT_EQ(PagesX(), 0);
  Release();
  EXPECT_FALSE(list->isSetDirection);
  EXPECT_FALSE(snap->IsDragging);
  harness->Seconds(1);
  EXPECT_EQ(snap->MinTabIndex, 2);
  EXPECT_EQ(PagesX(), 0);
  EXPECT_TRUE(pagesAtCallBack.empty());

  // The pager is free again: its pages follow a swipe on their own background.
  Press({{500, 1150}, {480, 1150}, {340, 1150}});
  EXPECT_NEAR(PagesX(), -160 * kUnitsPerPixel, 0.01f);
  Release();
  EXPECT_EQ(snap->MinTabIndex, 3);
}

// Sideways first: the pages follow the finger, the list stays put, and the release turns the page.
TEST_F(Pager, ADragThatStartsMostlySidewaysTurnsThePage) {
  Open();
  const float rows = RowsY();
  Press({{360, 500}, {330, 510}, {200, 700}, {100, 560}});
  EXPECT_TRUE(list->isSetDirection);
  EXPECT_FALSE(list->isDragVertical);
  EXPECT_NEAR(PagesX(), -260 * kUnitsPerPixel, 0.01f);
  EXPECT_EQ(RowsY(), rows);
  EXPECT_TRUE(snap->IsDragging);
  Shot("sideways");
  Release();
  EXPECT_EQ(snap->MinTabIndex, 3);
  EXPECT_EQ(pagesAtCallBack, std::vector<int>{3});
  harness->Seconds(2);
  EXPECT_NEAR(PagesX(), -kPage, 0.5f);
  EXPECT_EQ(RowsY(), rows);

  // Back to the list's page; a short sideways drag on it stays there.
  ShowPage(2);
  Press({{360, 500}, {380, 505}, {400, 505}});
  Release();
  EXPECT_EQ(snap->MinTabIndex, 2);
  EXPECT_EQ(pagesAtCallBack, (std::vector<int>{3, 2}));
}

// A list hidden in the middle of a sideways drag hears no lift: the pager is let go and settles.
TEST_F(Pager, HidingTheListMidDragLetsThePagerGo) {
  Open();
  Press({{360, 500}, {330, 500}, {100, 500}});
  list->gameObject()->SetActive(false);
  EXPECT_FALSE(snap->IsDragging);
  EXPECT_FALSE(view->isDragging());
  EXPECT_EQ(snap->MinTabIndex, 3) << "ended where the finger was";
  Release();
  harness->Seconds(2);
  EXPECT_NEAR(PagesX(), -kPage, 0.5f);
  EXPECT_EQ(pagesAtCallBack, std::vector<int>{3});
}

// ResetPostion puts a flung list back where it woke and stops it there.
TEST_F(Pager, ResetPostionReturnsTheListToItsStart) {
  Open();
  const Vec3 start = list->m_StartPos;
  EXPECT_EQ(Vec2(start.x, start.y), list->content->anchoredPosition);
  Press({{360, 400}, {360, 420}, {360, 480}, {360, 560}, {360, 640}});
  Release();
  harness->Frames(5);
  EXPECT_GT(list->velocity().y, 0) << "still moving after the flick";
  list->ResetPostion();
  harness->Frames(30);
  EXPECT_EQ(list->content->anchoredPosition, Vec2(start.x, start.y));
  EXPECT_EQ(list->velocity(), Vec2{});
}

}  // namespace
}  // namespace twelve::tilematch::test
