// What canvases put on a headless screen: order, clipping, group alpha, fills and the shared builders.
#include "platform/gfx/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace twelve::test {
namespace {

class Draw : public UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Graphics::Init({.headless = true, .width = 720, .height = 1280}));
    UiTest::SetUp();
    Screen::SetSizeOverride(0, 0);  // the surface's own size
  }
  void TearDown() override {
    UiTest::TearDown();
    Graphics::Shutdown();
  }
  // Draws every canvas the way the render pass does and returns the colour at a scene point.
  static void Render() {
    Graphics::BeginFrame(Color::Black());
    for (Canvas* c : Canvas::DrawOrder()) c->Render(nullptr);
  }
  static Color At(float x, float y) {
    Vec2 g = Screen::ToGraphics(Vec2{x, y});
    return Graphics::ReadPixel(static_cast<int>(g.x), static_cast<int>(g.y));
  }
  static void ExpectColour(Color got, Color want, float tol = 0.06f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
  }
  static constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};
};

TEST_F(Draw, HierarchyOrderAndOverridingCanvases) {
  Image* a = ImageBox("A", root(), {-50, 0}, {200, 200}, kRed);
  ImageBox("AChild", a->gameObject(), {-75, 0}, {50, 50}, kBlue);
  ImageBox("B", root(), {50, 0}, {200, 200}, kGreen);
  // Drawn on its own, above the root canvas, though it sits under A.
  GameObject* over = UI::CreateObject("Over", a->gameObject());
  UI::RectOf(over)->sizeDelta = {20, 20};
  Canvas* oc = over->AddComponent<Canvas>();
  oc->overrideSorting = true;
  oc->sortingOrder = 5;
  ImageBox("OverImage", over, {50, 0}, {20, 20}, kBlue);
  Render();
  ExpectColour(At(360 - 125, 640), kBlue);   // A's child over A
  ExpectColour(At(360 - 100, 640), kRed);
  ExpectColour(At(360 + 20, 640), kGreen);   // B, the later sibling, over A
  ExpectColour(At(360, 640), kBlue);         // the overriding canvas over B
}

TEST_F(Draw, MasksClipAndGroupsFade) {
  GameObject* mask = Box("Mask", root(), {0, 0}, {200, 200})->gameObject();
  mask->AddComponent<RectMask2D>();
  ImageBox("Big", mask, {0, 0}, {600, 600}, Color::White());
  GameObject* faded = Box("Faded", root(), {0, 400}, {200, 200})->gameObject();
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = Box("Inner", faded, {0, 0}, {200, 200})->gameObject();
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  ImageBox("Grey", inner, {0, 0}, {200, 200}, Color::White());
  // A mask whose own shape is hidden: it clips its child but does not draw itself.
  Image* shape = ImageBox("Shape", root(), {0, -400}, {100, 100}, kRed);
  shape->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  ImageBox("Inside", shape->gameObject(), {30, 0}, {100, 100}, kGreen);
  Render();
  ExpectColour(At(360 + 40, 240), kGreen);
  ExpectColour(At(360 - 40, 240), kBlack);  // neither the hidden shape nor the clipped child
  ExpectColour(At(360 + 70, 240), kBlack);
  ExpectColour(At(360, 640), Color::White());
  ExpectColour(At(360 + 150, 640), kBlack);  // outside the mask
  ExpectColour(At(360, 1040), {0.25f, 0.25f, 0.25f, 1});  // 0.5 x 0.5
}

TEST_F(Draw, FilledImagesCoverTheirShare) {
  Image* bar = ImageBox("Bar", root(), {0, 300}, {400, 100}, kRed);
  bar->type = Image::Type::Filled;
  bar->fillAmount = 0.5f;
  Image* clock = ImageBox("Clock", root(), {0, -200}, {200, 200}, kGreen);
  clock->type = Image::Type::Filled;
  clock->fillMethod = Image::FillMethod::Radial360;
  clock->fillOrigin = 2;
  clock->fillAmount = 0.25f;
  Render();
  ExpectColour(At(360 - 100, 940), kRed);
  ExpectColour(At(360 + 100, 940), kBlack);
  ExpectColour(At(360 + 50, 440 + 50), kGreen);   // upper right quarter
  ExpectColour(At(360 - 50, 440 + 50), kBlack);
  ExpectColour(At(360 + 50, 440 - 50), kBlack);
}

TEST_F(Draw, SharedButtonAndTextLook) {
  Color accent = Style::GameAccent(1);
  Button* b = UI::MakeButton(root(), "PLAY", accent, {400, 120});
  Text* t = UI::MakeText(root(), "Hello", Style::TitleSize, Color::White());
  UI::RectOf(t)->anchoredPosition = {0, 300};
  Render();
  // The pill's straight middle, away from the label, is the accent.
  ExpectColour(At(360 - 150, 640), accent, 0.08f);
  ExpectColour(At(360 - 199, 640 + 59), kBlack, 0.08f);  // the rounded corner stays empty
  int lit = 0;
  for (int x = 200; x < 520; x += 2)
    for (int y = 920; y < 960; y += 2) lit += At(float(x), float(y)).r > 0.5f;
  EXPECT_GT(lit, 20) << "the text drew nothing";
  EXPECT_TRUE(b->IsInteractable());
}

TEST_F(Draw, BestFitShrinksLongTextIntoItsBox) {
  Text* t = UI::MakeText(root(), "A fairly long caption for a small box", Style::ButtonSize);
  RectTransform* rt = UI::RectOf(t);
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = {200, 60};
  t->bestFit = true;
  t->minSize = 10;
  t->maxSize = 40;
  float fitted = t->FittedSize();
  EXPECT_LT(fitted, 40);
  EXPECT_GE(fitted, 10);
  Vec2 m = t->PreferredSize();
  EXPECT_LE(m.x, 200.5f);
  EXPECT_LE(m.y, 60.5f);
  // Short text keeps the largest size; a box too small for any size stops at the smallest.
  t->text = "Hi";
  EXPECT_EQ(t->FittedSize(), 40);
  t->text = "An impossible amount of text for a box this size, however small the letters get";
  rt->sizeDelta = {20, 8};
  EXPECT_EQ(t->FittedSize(), 10);
}

}  // namespace
}  // namespace twelve::test
