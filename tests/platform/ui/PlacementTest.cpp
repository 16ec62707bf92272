// Where the builders' placement helpers put rects on a 720x1280 canvas: each row places one object and
// names the screen rect it must cover.
#include <functional>

#include "UiFixture.h"
#include "platform/ui/Placement.h"

namespace twelve::test {
namespace {

using PlacementTest = UiTest;

// Places one object per table row on the fixture's 720x1280 root and compares its world bounds
// with a hand-worked screen rect. A row's function builds the object and returns its transform;
// the loop then lays out the canvas and reads the bounds. Offsets run from the anchor to the
// rect's centre, with y upwards, while the expected rects name the lower-left corner. A second
// test checks names, the anchor of a round button and the touch flag of an image.
TEST_F(PlacementTest, EachHelperCoversTheRectItNames) {
  struct Case {
    const char* name;
    std::function<RectTransform*(GameObject*)> place;
    Rect expected;  // screen rect, lower-left corner and size
  };
  const Case cases[] = {
      {"object at a top-left offset",
       [](GameObject* p) {
         // The anchor is the canvas corner (0, 1280), so the centre is (60, 1210); half of 88 off
         // both axes gives the corner (16, 1166).
         return UI::RectOf(UI::MakeObject(p, "A", {60, -70}, {88, 88}, UI::Anchor::TopLeft));
       },
       {16, 1166, 88, 88}},
      {"pinned to the bottom-right",
       [](GameObject* p) {
         // Pin moves an object made without an offset: centre (720 - 60, 40), less half of 100x50,
         // gives (610, 15).
         return UI::Pin(UI::RectOf(UI::MakeObject(p, "B", {}, {100, 50})), UI::Anchor::BottomRight, {-60, 40});
       },
       {610, 15, 100, 50}},
      {"stretched", [](GameObject* p) { return UI::RectOf(UI::MakeStretched(p, "C")); }, {0, 0, 720, 1280}},
      {"stretched inside margins",
       [](GameObject* p) {
         RectTransform* rt = UI::RectOf(UI::MakeObject(p, "D", {5, 5}, {10, 10}));
         // The margins run left, right, bottom, top: x = 10, y = 30, width 720 - 10 - 20 = 690,
         // height 1280 - 30 - 40 = 1210. The offset and size given at creation must not survive.
         UI::StretchInside(rt, 10, 20, 30, 40);
         return rt;
       },
       {10, 30, 690, 1210}},
      {"top strip",
       [](GameObject* p) {
         RectTransform* rt = UI::RectOf(UI::MakeObject(p, "E", {}, {}));
         // Gap first, then height: y = 1280 - 20 - 176 = 1084.
         UI::PinTop(rt, 20, 176);
         return rt;
       },
       {0, 1084, 720, 176}},
      {"bottom strip above the banner",
       [](GameObject* p) {
         RectTransform* rt = UI::RectOf(UI::MakeObject(p, "F", {}, {}));
         // Height first, then gap, the reverse of PinTop. The expected y of 115 is BannerSpace, so
         // changing that constant changes this row.
         UI::PinBottom(rt, 130, Style::BannerSpace);
         return rt;
       },
       {0, 115, 720, 130}},
      {"named label at the top",
       [](GameObject* p) {
         return UI::RectOf(UI::MakeNamedLabel(p, "G", "Hi", {0, -50}, {300, 60}, 30, Style::TextOnDark, false,
                                              TextAlign::MiddleCenter, UI::Anchor::Top));
       },
       {210, 1200, 300, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = c.place(root());
    Layout();
    Rect r = rt->WorldBounds();
    ExpectNear({r.x, r.y}, {c.expected.x, c.expected.y});
    ExpectNear({r.width, r.height}, {c.expected.width, c.expected.height});
  }
}

TEST_F(PlacementTest, ButtonsAndImagesCarryTheirNamesAndTouchRules) {
  Button* pill = UI::MakePillButton(root(), "ButtonPlay", "PLAY", Style::Success, {0, -200});
  Button* round =
      UI::MakeRoundButton(root(), "ButtonBack", Style::CircleSprite(), Style::Danger, {60, -70}, UI::Anchor::TopLeft);
  Image* image = UI::MakeImage(root(), "Art", Style::CircleSprite(), {0, 0}, {64, 64});
  EXPECT_EQ(pill->gameObject()->name, "ButtonPlay");
  EXPECT_EQ(round->gameObject()->name, "ButtonBack");
  EXPECT_EQ(UI::RectOf(round)->anchorMin, UI::Anchor::TopLeft);
  EXPECT_FALSE(image->raycastTarget) << "decoration lets touches through to what is under it";
}

}  // namespace
}  // namespace twelve::test
