// Anchors under other screens, the safe area, and layout groups following sibling order.
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SafeArea.h"
#include "tests/platform/ui/UiFixture.h"

namespace twelve::test {
namespace {

using Anchors = UiTest;

TEST_F(Anchors, StretchAndCornerPinsFollowTheScreen) {
  struct Case { int w, h; float scale; Vec2 canvas; };
  // In each case the scale is the smaller of w / 720 and h / 1280, and the canvas is the screen
  // divided by it. For 1080x2400 that is min(1.5, 1.875) = 1.5, giving 720x1600, so neither side
  // falls below 720x1280.
  const Case cases[] = {
      {720, 1280, 1, {720, 1280}},
      {1080, 1920, 1.5f, {720, 1280}},
      {1080, 2400, 1.5f, {720, 1600}},   // tall phone: the canvas grows in height
      {1440, 1280, 1, {1440, 1280}},     // wide screen: the canvas grows in width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSizeOverride(c.w, c.h);
    // With the anchors spread across the full width, the size's x of 0 adds nothing to that width,
    // while y is a plain height of 100. The pivot on the top edge makes the box hang down from it.
    RectTransform* header = Box("Header", root(), {0, 0}, {0, 100});
    header->anchorMin = {0, 1};
    header->anchorMax = {1, 1};
    header->pivot = {0.5f, 1};
    // Anchors and pivot share the lower-right corner, so the position is the gap between the two
    // corners: 20 units, or 30 pixels at scale 1.5.
    RectTransform* corner = Box("Corner", root(), {-20, 20}, {100, 100});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 0};
    Layout();

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    ExpectNear({UI::RectOf(root())->rect().width, UI::RectOf(root())->rect().height}, c.canvas);
    // World bounds are in screen pixels, so canvas units are multiplied by the scale. On 1080x1920
    // the header is 150 high and starts at 1920 - 150 = 1770.
    Rect hb = header->WorldBounds();
    ExpectNear({hb.x, hb.y}, {0, c.h - 100 * c.scale});
    ExpectNear({hb.width, hb.height}, {float(c.w), 100 * c.scale});
    // Lower-right corner of the pinned box, in screen pixels.
    ExpectNear(corner->WorldCorners()[3], {c.w - 20 * c.scale, 20 * c.scale});
    // The cases share one root, so the boxes are removed and a frame is run before the next screen
    // size.
    Destroy(header->gameObject());
    Destroy(corner->gameObject());
    Frame();
  }
}

TEST_F(Anchors, SafeAreaKeepsContentClearOfTheNotch) {
  Screen::SetSizeOverride(1080, 2400);
  // y counts up from the bottom: 90 is kept free below and 150 above, so the area ends at 2400 -
  // 150 = 2250.
  Screen::SetSafeArea({0, 90, 1080, 2400 - 90 - 150});
  RectTransform* safe = UI::RectOf(UI::CreateObject("Safe", root()));
  safe->gameObject()->AddComponent<SafeArea>();
  RectTransform* top = Box("TopBar", safe->gameObject(), {0, 0}, {0, 120});
  top->anchorMin = {0, 1};
  top->anchorMax = {1, 1};
  top->pivot = {0.5f, 1};
  Layout();
  Rect b = safe->WorldBounds();
  ExpectNear({b.y, b.y + b.height}, {90, 2250});
  EXPECT_NEAR(top->WorldBounds().y + top->WorldBounds().height, 2250, 0.01f);

  // A safe area reaching off screen is cut to the screen.
  Screen::SetSafeArea({-50, -50, 5000, 5000});
  // The same component must pick up the changed area on the next layout, without being added
  // again.
  Layout();
  ExpectNear({safe->WorldBounds().width, safe->WorldBounds().height}, {1080, 2400});
}

TEST_F(Anchors, PlacingThroughThePlainTransformMovesTheRect) {
  RectTransform* a = Box("A", root(), {10, 20}, {50, 50});
  Layout();
  Vec3 world = a->position();
  // Code that moves UI objects with the plain transform (positions, translations) must keep working.
  a->SetPosition({world.x + 30, world.y - 15, 0});
  Layout();
  // (10, 20) moved by (30, -15). World and canvas units match here, so the anchored position
  // shifts by the same amount.
  ExpectNear(a->anchoredPosition, {40, 5});
  a->Translate({5, 5, 0});
  // No Layout() comes before these checks: both positions must be up to date right after the move.
  ExpectNear(Vec2(a->position()), {world.x + 35, world.y - 10});
  ExpectNear(a->anchoredPosition, {45, 10});
}

TEST_F(Anchors, ReparentingKeepsTheWorldPositionOrTheLayout) {
  RectTransform* small = Box("Small", root(), {-200, 0}, {200, 200});
  RectTransform* large = Box("Large", root(), {100, 100}, {400, 400});
  RectTransform* child = Box("Child", small->gameObject(), {10, 10}, {20, 20});
  child->anchorMin = child->anchorMax = {0, 0};  // pinned to the lower-left corner
  Layout();
  Vec2 world = child->position();
  // Keeping the world position means rewriting the anchored one. The lower-left corner of Large
  // lies 200 to the right of Small's at the same height, so (10, 10) becomes (-190, 10).
  child->SetParent(large, true);
  Layout();
  ExpectNear(Vec2(child->position()), world);
  // Without keeping the world position, the anchored layout carries over to the new parent.
  Vec2 anchored = child->anchoredPosition;
  child->SetParent(small, false);
  Layout();
  ExpectNear(child->anchoredPosition, anchored);
  // Small's position is its centre, and half of its 200 size leads to the lower-left corner that
  // the child is pinned to. The child therefore does not return to its first place; it lands at
  // (-190, 10) from that corner.
  ExpectNear(Vec2(child->position()), Vec2(small->position()) + Vec2{-100, -100} + anchored);
}

class Layouts : public UiTest {
 protected:
  RectTransform* Group(Vec2 size) { return Box("Group", root(), {0, 0}, size); }
  // Items are direct children of the group and join in the order they are created, which is the
  // sibling order the tests start from. The zero position is only a start value for the group to
  // replace.
  static RectTransform* Item(RectTransform* group, const std::string& name, Vec2 size) {
    return Box(name, group->gameObject(), {0, 0}, size);
  }
  // The item's upper-left corner relative to the group's upper-left corner, y down.
  static Vec2 TopLeftIn(RectTransform* group, RectTransform* item) {
    // Corner 1 is the upper-left one. World y grows upwards, so the y difference is turned round
    // to count down from the group's top. Call Layout() first, or the corners are those of the
    // last layout.
    Vec2 g = group->WorldCorners()[1], i = item->WorldCorners()[1];
    return {i.x - g.x, g.y - i.y};
  }
};

TEST_F(Layouts, VerticalGroupFollowsSiblingOrder) {
  RectTransform* g = Group({400, 600});
  auto* v = g->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 20, 0};
  v->spacing = 5;
  // Without this, the height left over in the 600 high group would be shared out among the
  // children and the offsets below would not hold.
  v->childForceExpandHeight = false;
  RectTransform* a = Item(g, "A", {100, 100});
  RectTransform* b = Item(g, "B", {100, 50});
  RectTransform* c = Item(g, "C", {100, 100});
  Layout();
  // The top padding gives 20, then each step adds the item above and the spacing: 20 + 100 + 5 =
  // 125, and 125 + 50 + 5 = 180.
  ExpectNear(TopLeftIn(g, a), {10, 20});
  ExpectNear(TopLeftIn(g, b), {10, 125});
  ExpectNear(TopLeftIn(g, c), {10, 180});

  c->SetSiblingIndex(0);
  Layout();
  ExpectNear(TopLeftIn(g, c), {10, 20});
  ExpectNear(TopLeftIn(g, a), {10, 125});
  // B now follows two items of 100: 20 + 105 + 105 = 230.
  ExpectNear(TopLeftIn(g, b), {10, 230});

  // Inactive children and those that ask to be left out take no room.
  a->gameObject()->SetActive(false);
  b->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform* d = Item(g, "D", {100, 10});
  Layout();
  // Only C, still first, comes before D: 20 + 100 + 5 = 125.
  ExpectNear(TopLeftIn(g, d), {10, 125});
}

TEST_F(Layouts, HorizontalGroupSharesWidthAndAligns) {
  struct Case { bool control, expand; TextAlign align; float x0, x1, w0; };
  // Two items of 100 leave 400 of the 600 free. Packed items start at 0, 200 or 400 depending on
  // the alignment. Expanding gives each item a slot of 300, which it fills only when the group
  // also controls its width.
  const Case cases[] = {
      {true, true, TextAlign::UpperLeft, 0, 300, 300},        // two halves of 600
      {false, false, TextAlign::UpperLeft, 0, 100, 100},      // packed at the left
      {false, false, TextAlign::UpperCenter, 200, 300, 100},  // packed in the middle
      {false, false, TextAlign::UpperRight, 400, 500, 100},
      {false, true, TextAlign::UpperLeft, 0, 300, 100},       // spread out, sizes kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "control " << c.control << " expand " << c.expand);
    RectTransform* g = Group({600, 100});
    auto* h = g->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = c.control;
    h->childForceExpandWidth = c.expand;
    h->childAlignment = c.align;
    RectTransform* a = Item(g, "A", {100, 40});
    RectTransform* b = Item(g, "B", {100, 40});
    Layout();
    EXPECT_NEAR(TopLeftIn(g, a).x, c.x0, 0.01f);
    EXPECT_NEAR(TopLeftIn(g, b).x, c.x1, 0.01f);
    EXPECT_NEAR(a->rect().width, c.w0, 0.01f);
    Destroy(g->gameObject());
    Frame();
  }
}

TEST_F(Layouts, GridFillsRowsInSiblingOrderAndFitterSizesContent) {
  RectTransform* g = Group({400, 100});
  auto* grid = g->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* fit = g->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  // The 1x1 size is there to be overwritten by the cell size. The vector keeps the creation order,
  // so after the move below its indexes no longer match the sibling order.
  for (int i = 0; i < 5; ++i) cells.push_back(Item(g, "Cell" + std::to_string(i), {1, 1}));
  Layout();
  // Sibling 4 in three columns is row 1, column 1: x = 100 + 10 and y = 80 + 20.
  ExpectNear(TopLeftIn(g, cells[4]), {110, 100});
  ExpectNear({cells[4]->rect().width, cells[4]->rect().height}, {100, 80});
  // Two rows and one gap, 80 + 20 + 80, replace the height of 100 the group was made with.
  EXPECT_NEAR(g->rect().height, 180, 0.01f);

  cells[4]->SetSiblingIndex(0);
  Layout();
  // The order is now 4, 0, 1 in the first row and 2, 3 in the second.
  ExpectNear(TopLeftIn(g, cells[4]), {0, 0});
  ExpectNear(TopLeftIn(g, cells[0]), {110, 0});
  ExpectNear(TopLeftIn(g, cells[3]), {110, 100});
}

}  // namespace
}  // namespace twelve::test
