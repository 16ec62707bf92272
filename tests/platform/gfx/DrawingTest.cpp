// Sprites land where the camera says, sort by layer/order/depth, rotate, mirror and nine-slice
// correctly; clipping and image loading behave.
#include "GfxFixture.h"

#include <SDL_image.h>

#include <array>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace twelve {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

TEST_F(GfxTest, SpriteCoversTheCameraMappedRectangle) {
  struct Case { Vec3 camera; float size; Vec3 sprite; float scale; };
  const Case cases[] = {
      {{0, 0, -10}, 6.4f, {1, 2, 0}, 1},
      {{0.5f, -1, -10}, 6.4f, {1, 2, 0}, 2},
      {{0, 0, -10}, 3.2f, {-1.5f, 0.5f, 0}, 0.5f},
  };
  SpriteRenderer* sr = Square("s", {}, kRed);
  for (const Case& c : cases) {
    camera->transform()->localPosition = c.camera;
    camera->orthographicSize = c.size;
    sr->transform()->localPosition = c.sprite;
    sr->transform()->localScale = {c.scale, c.scale, 1};
    Frame();
    float half = 0.5f * c.scale;
    Vec2 p = c.sprite;
    EXPECT_TRUE(Near(At(p), kRed)) << "centre " << At(p);
    EXPECT_TRUE(Near(At(p + Vec2{half * 0.9f, half * 0.9f}), kRed));
    EXPECT_TRUE(Near(At(p + Vec2{-half * 0.9f, -half * 0.9f}), kRed));
    EXPECT_TRUE(Near(At(p + Vec2{half * 1.1f, 0}), kBlack));
    EXPECT_TRUE(Near(At(p + Vec2{0, -half * 1.1f}), kBlack));
  }
}

TEST_F(GfxTest, SortingLayerThenOrderThenDepthThenCreationDecideTheTop) {
  Renderer::SetSortingLayers({"Back", "Default", "Front"});
  struct Look { std::string layer; int order; float z; };
  struct Case { Look first, second; bool secondOnTop; };
  const Case cases[] = {
      {{"Front", 0, 0}, {"Back", 9, -5}, false},      // layer beats order and depth
      {{"Default", 2, 0}, {"Default", 1, -5}, false},  // order beats depth
      {{"Default", 0, -1}, {"Default", 0, 1}, false},  // larger z is further back
      {{"Default", 0, 0}, {"Default", 0, 0}, true},    // then creation order
      {{"Unknown", 1, 0}, {"Default", 0, 0}, false},   // unknown names sort as Default
  };
  for (const Case& c : cases) {
    SpriteRenderer* a = Square("a", {0, 0, c.first.z}, kRed);
    SpriteRenderer* b = Square("b", {0, 0, c.second.z}, kBlue);
    a->sortingLayerName = c.first.layer;
    a->sortingOrder = c.first.order;
    b->sortingLayerName = c.second.layer;
    b->sortingOrder = c.second.order;
    Frame();
    EXPECT_TRUE(Near(At({0, 0}), c.secondOnTop ? kBlue : kRed))
        << c.first.layer << c.first.order << " vs " << c.second.layer << c.second.order;
    Destroy(a->gameObject());
    Destroy(b->gameObject());
    Frame();
  }
}

TEST_F(GfxTest, InactiveDisabledAndTransparentSpritesDrawNothing) {
  SpriteRenderer* hidden = Square("hidden", {}, kRed);
  SpriteRenderer* off = Square("off", {2, 0, 0}, kRed);
  SpriteRenderer* clear = Square("clear", {-2, 0, 0}, kRed.WithAlpha(0));
  hidden->gameObject()->SetActive(false);
  off->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlack));
  EXPECT_TRUE(Near(At({2, 0}), kBlack));
  EXPECT_TRUE(Near(At({-2, 0}), kBlack));
  EXPECT_EQ(RenderPass::LastDrawCount(), 1);  // only the transparent one was asked to draw
  (void)clear;
}

// halves.svg: left half red; right half green on top and blue below.
TEST_F(GfxTest, RotatedAndMirroredSpritesMoveTheirHalves) {
  GameObject* g = GameObject::Create("halves");
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::FromFile(Fixture("halves.svg"), {200, 200});  // 2 x 2 units
  struct Case { float rotation; bool flipX, flipY; Color left, upperRight, lowerRight; };
  const Case cases[] = {
      {0, false, false, kRed, kGreen, kBlue},
      {0, true, false, kGreen, kRed, kRed},      // green top-left, blue bottom-left
      {0, false, true, kRed, kBlue, kGreen},
      {180, false, false, kBlue, kRed, kRed},    // blue ends top-left, green bottom-left
      {90, false, false, kGreen, kBlue, kRed},   // turned left: red at the bottom, green top-left
  };
  for (const Case& c : cases) {
    g->transform()->SetLocalRotation(c.rotation);
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;
    Frame();
    std::string what = "rotation " + std::to_string(c.rotation) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : "");
    EXPECT_TRUE(Near(At({-0.5f, 0.5f}), c.left, 0.15f)) << what << " upper left " << At({-0.5f, 0.5f});
    EXPECT_TRUE(Near(At({0.5f, 0.5f}), c.upperRight, 0.15f)) << what << " upper right " << At({0.5f, 0.5f});
    EXPECT_TRUE(Near(At({0.5f, -0.5f}), c.lowerRight, 0.15f)) << what << " lower right " << At({0.5f, -0.5f});
  }
}

TEST_F(GfxTest, SlicedSpriteKeepsItsCornersAndFillsItsSize) {
  // 100 px with 30 px corners, sliced to 4 x 1 units (400 x 100 px): corners must stay 30 px round.
  GameObject* g = GameObject::Create("panel");
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::RoundedRect({100, 100}, 30);
  sr->drawMode = SpriteRenderer::DrawMode::Sliced;
  sr->size = {4, 1};
  sr->color = kGreen;
  Frame();
  const float u = 0.01f;  // one pixel
  Vec2 topLeft{-2, 0.5f};
  EXPECT_TRUE(Near(At(topLeft + Vec2{3 * u, -3 * u}), kBlack)) << "the corner is cut round";
  EXPECT_TRUE(Near(At(topLeft + Vec2{20 * u, -8 * u}), kGreen)) << "a stretched corner would leave this empty";
  EXPECT_TRUE(Near(At(topLeft + Vec2{200 * u, -2 * u}), kGreen)) << "the top edge runs straight";
  EXPECT_TRUE(Near(At({1.97f, 0}), kGreen));
  EXPECT_TRUE(Near(At({2.03f, 0}), kBlack));
  Rect b = sr->bounds();
  EXPECT_NEAR(b.width, 4, 1e-4);
  EXPECT_NEAR(b.height, 1, 1e-4);
}

TEST_F(GfxTest, NestedClipRectanglesIntersect) {
  Graphics::BeginFrame(Color::Black());
  Graphics::PushClip({100, 100, 200, 200});
  Graphics::PushClip({250, 50, 200, 100});  // overlap: x 250..300, y 100..150
  Graphics::FillRect({0, 0, 720, 1280}, kRed);
  Graphics::PopClip();
  Graphics::FillRect({0, 0, 720, 1280}, kBlue.WithAlpha(0.5f));
  Graphics::PopClip();
  EXPECT_TRUE(Near(Graphics::ReadPixel(275, 125), Color(0.5f, 0, 0.5f), 0.05f));  // red, then half blue
  EXPECT_TRUE(Near(Graphics::ReadPixel(150, 150), Color(0, 0, 0.5f), 0.05f));     // only the outer clip
  EXPECT_TRUE(Near(Graphics::ReadPixel(350, 125), kBlack));                       // outside the outer one
  EXPECT_TRUE(Near(Graphics::ReadPixel(50, 50), kBlack));

  // Disjoint clips draw nothing at all (SDL would read an empty rectangle as no clipping).
  Graphics::PushClip({0, 0, 10, 10});
  Graphics::PushClip({500, 500, 10, 10});
  Graphics::FillRect({0, 0, 720, 1280}, kGreen);
  Graphics::PopClip();
  Graphics::PopClip();
  EXPECT_TRUE(Near(Graphics::ReadPixel(505, 505), kBlack));
  EXPECT_TRUE(Near(Graphics::ReadPixel(5, 5), kBlack));
}

TEST_F(GfxTest, SvgRasterisesPerSizeAndIsCached) {
  TexturePtr small = Graphics::LoadImage(Fixture("badge.svg"), 32, 32);
  TexturePtr large = Graphics::LoadImage(Fixture("badge.svg"), 64, 64);
  ASSERT_TRUE(small && large);
  EXPECT_NE(small, large);
  EXPECT_EQ(small->width(), 32);
  EXPECT_EQ(large->height(), 64);
  EXPECT_EQ(Graphics::LoadImage(Fixture("badge.svg"), 32, 32), small);
  // A sprite asks for its drawn size rounded up to a step, so nearby scales share one texture.
  SpritePtr sprite = Sprite::FromFile(Fixture("badge.svg"));
  EXPECT_EQ(sprite->size(), Vec2(64, 64));
  EXPECT_EQ(sprite->TextureFor({57, 57}), sprite->TextureFor({60, 60}));
  EXPECT_NE(sprite->TextureFor({57, 57}), sprite->TextureFor({120, 120}));
}

TEST_F(GfxTest, MissingOrBrokenImagesLogAndGiveNull) {
  Log::SetCapture(true);
  Log::ClearCaptured();
  EXPECT_EQ(Graphics::LoadImage("nowhere/missing.svg", 32, 32), nullptr);
  EXPECT_EQ(Graphics::LoadImage(Fixture("broken.png"), 32, 32), nullptr);
  EXPECT_NE(Log::Captured().find("missing.svg"), std::string::npos);
  EXPECT_NE(Log::Captured().find("broken.png"), std::string::npos);
  // A sprite of a missing file draws nothing and breaks nothing.
  GameObject* g = GameObject::Create("ghost");
  g->AddComponent<SpriteRenderer>()->sprite = Sprite::FromFile("nowhere/missing.png");
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlack));
  Log::SetCapture(false);
}

TEST_F(GfxTest, TexturesOutlivingTheBackEndGoStaleSafely) {
  TexturePtr t = Graphics::Circle(64);
  ASSERT_TRUE(t && t->valid());
  Graphics::Shutdown();
  EXPECT_FALSE(t->valid());
  ASSERT_TRUE(Graphics::Init({.headless = true}));
  Vec2 corners[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
  Graphics::DrawQuad(*t, corners, {}, Color::White());  // ignored, not a use of freed memory
  EXPECT_TRUE(Near(Graphics::ReadPixel(32, 32), kBlack));
}

TEST_F(GfxTest, ShapesAreAntiAliasedWhiteCoverage) {
  Graphics::BeginFrame(Color::Black());
  TexturePtr c = Graphics::Circle(100);
  Vec2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  Graphics::DrawQuad(*c, corners, {}, Color::White());
  EXPECT_TRUE(Near(Graphics::ReadPixel(50, 50), Color::White()));
  EXPECT_TRUE(Near(Graphics::ReadPixel(3, 3), kBlack));
  // Somewhere on the rim, partial coverage gives grey.
  bool grey = false;
  for (int x = 5; x < 25 && !grey; ++x) {
    float v = Graphics::ReadPixel(x, x).r;
    grey = v > 0.1f && v < 0.9f;
  }
  EXPECT_TRUE(grey);
  TexturePtr ring = Graphics::Ring(100, 0.2f);
  Graphics::DrawQuad(*ring, corners, {}, kRed);
  EXPECT_TRUE(Near(Graphics::ReadPixel(50, 50), Color::White())) << "the ring is hollow";
  EXPECT_TRUE(Near(Graphics::ReadPixel(50, 5), kRed));
}

TEST_F(GfxTest, ScreenshotWritesAPng) {
  Square("s", {}, kRed);
  Frame();
  std::string path = std::string(TWELVE_BINARY_DIR) + "/gfx_screenshot_test.png";
  EXPECT_TRUE(Graphics::SaveScreenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace twelve

namespace twelve {
namespace {

// The same scene through a (dummy-driver) window takes SDL's own drawing path instead of the headless
// one; both must put the pixels in the same places.
TEST_F(GfxTest, WindowRendererDrawsTheSameScene) {
  auto scene = [this] {
    SpriteRenderer* upright = Square("upright", {-1.5f, 0, 0}, Color(1, 0, 0));
    SpriteRenderer* turned = Square("turned", {1.5f, 0, 0}, Color(0, 0, 1));
    turned->transform()->SetLocalRotation(45);
    Frame();
    Color a = At({-1.5f, 0.4f}), b = At({1.5f, 0.6f}), c = At({1.5f + 0.45f, 0.45f});
    Destroy(upright->gameObject());
    Destroy(turned->gameObject());
    Frame();
    return std::vector<Color>{a, b, c};
  };
  std::vector<Color> headless = scene();
  Graphics::Shutdown();
  ASSERT_TRUE(Graphics::Init({.headless = false, .width = 720, .height = 1280}));
  ASSERT_FALSE(Graphics::IsHeadless());
  RenderPass::Install(false);  // keep the frame readable (a present may discard it)
  std::vector<Color> window = scene();
  RenderPass::Install(true);
  EXPECT_TRUE(Near(headless[0], Color(1, 0, 0)));
  EXPECT_TRUE(Near(headless[1], Color(0, 0, 1))) << "a 45-degree square reaches 0.7 up";
  EXPECT_TRUE(Near(headless[2], Color(0, 0, 0))) << "and leaves its old corner empty";
  for (size_t i = 0; i < headless.size(); ++i) EXPECT_TRUE(Near(headless[i], window[i], 0.1f)) << i;
}

TEST_F(GfxTest, GlyphAndPolygonSprites) {
  SpritePtr king = Sprite::Glyph("\xE2\x99\x94", 64);  // the white chess king
  EXPECT_GT(king->size().x, 20);
  EXPECT_GT(king->size().y, 40);
  EXPECT_NE(king->TextureFor(king->size()), nullptr);
  // A triangle pointing up: filled low in the middle, empty in the top corners.
  GameObject* g = GameObject::Create("tri");
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Polygon({{50, 0}, {100, 100}, {0, 100}}, {100, 100});
  sr->transform()->localScale = {2, 2, 1};
  Frame();
  EXPECT_TRUE(Near(At({0, -0.8f}), Color::White()));
  EXPECT_TRUE(Near(At({-0.9f, 0.9f}), Color::Black()));
  EXPECT_TRUE(Near(At({0, 0.9f}), Color::White()));
}

}  // namespace
}  // namespace twelve

namespace twelve {
namespace {

TEST_F(GfxTest, GeometryBlendsVertexColoursAndSamplesTextures) {
  Graphics::BeginFrame(Color::Black());
  std::vector<Graphics::Vertex> tri{{{100, 100}, Color(1, 0, 0), {}}, {{300, 100}, Color(0, 1, 0), {}},
                                    {{100, 300}, Color(0, 0, 1), {}}};
  Graphics::DrawGeometry(nullptr, tri, {});
  EXPECT_GT(Graphics::ReadPixel(105, 105).r, 0.9f);
  EXPECT_GT(Graphics::ReadPixel(290, 104).g, 0.9f);
  EXPECT_GT(Graphics::ReadPixel(104, 290).b, 0.9f);
  EXPECT_TRUE(Near(Graphics::ReadPixel(290, 290), Color::Black())) << "outside the hypotenuse";

  // A textured quad as two indexed triangles: halves.svg keeps its red left half.
  TexturePtr halves = Graphics::LoadImage(Fixture("halves.svg"), 100, 100);
  ASSERT_TRUE(halves);
  std::vector<Graphics::Vertex> quad{{{400, 400}, Color::White(), {0, 0}}, {{600, 400}, Color::White(), {1, 0}},
                                     {{600, 600}, Color::White(), {1, 1}}, {{400, 600}, Color::White(), {0, 1}}};
  Graphics::DrawGeometry(halves.get(), quad, {0, 1, 2, 0, 2, 3});
  EXPECT_TRUE(Near(Graphics::ReadPixel(450, 500), Color(1, 0, 0)));
  EXPECT_TRUE(Near(Graphics::ReadPixel(550, 450), Color(0, 1, 0)));
  EXPECT_TRUE(Near(Graphics::ReadPixel(550, 550), Color(0, 0, 1)));
  // A bad index is refused whole, not read out of range.
  Graphics::DrawGeometry(nullptr, tri, {0, 1, 7});
}

}  // namespace
}  // namespace twelve

namespace twelve {
namespace {

// Odd quads must draw what lies on screen, or be refused, without reading or writing outside the
// texture or the frame: each row is one kind of quad that has tripped a blitter (clipping at each edge,
// scales that overflow pixel maths, mirrored and non-affine corners, broken numbers, source rects outside
// the texture), with a point that must be painted or must stay clear.
TEST_F(GfxTest, OddQuadsNeverDrawOutOfBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  enum class Expect { Painted, Clear, Either };
  struct Case {
    const char* name;
    Vec2 centre;
    float scale;  // of the 40x30 texture
    float degrees = 0;
    Rect source{};  // empty: the whole texture
    Vec2 probe{};   // the centre when left at the origin
    Expect expect = Expect::Painted;
    float alpha = 1;
  };
  // Corners from the centre, scale and turn; the odd corner sets follow below.
  auto corners = [](const Case& c) {
    float r = c.degrees * 3.14159265f / 180;
    Vec2 ex = Vec2{std::cos(r), std::sin(r)} * (20 * c.scale), ey = Vec2{-std::sin(r), std::cos(r)} * (15 * c.scale);
    return std::array<Vec2, 4>{c.centre - ex - ey, c.centre + ex - ey, c.centre + ex + ey, c.centre - ex + ey};
  };
  auto painted = [](Vec2 p) {
    Color px = Graphics::ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return px.r + px.g + px.b > 0.1f;
  };

  for (bool headless : {true, false}) {  // our software blits, then SDL's own path
    SCOPED_TRACE(headless ? "headless" : "SDL renderer");
    ASSERT_TRUE(Graphics::Init({.headless = headless}));
    TexturePtr t = Graphics::RoundedRect(40, 30, 6);
    ASSERT_TRUE(t);
    // The frame's size: a window may be scaled down to fit the display.
    const float W = static_cast<float>(Graphics::ScreenWidth()), H = static_cast<float>(Graphics::ScreenHeight());
    const Vec2 mid{W / 2, H / 2};
    const Case cases[] = {
        {"on screen", mid, 1},
        {"over the left edge", {0, H / 2}, 3, 0, {}, {20, H / 2}},
        {"over the top edge", {W / 2, 0}, 3, 0, {}, {W / 2, 20}},
        {"over the right edge", {W, H / 2}, 3, 0, {}, {W - 20, H / 2}},
        {"over the bottom edge", {W / 2, H}, 3, 0, {}, {W / 2, H - 20}},
        {"turned over a corner", {0, 0}, 3, 30, {}, {12, 12}},
        {"far off screen", {-800, -800}, 3, 0, {}, {1, 1}, Expect::Clear},
        {"a million times the screen", mid, 1e6f},
        {"two hundred times, turned, centred off screen", {W * 2, H * 1.6f}, 200, 63},
        {"a thousandth of a pixel", mid, 0.001f, 0, {}, {}, Expect::Either},
        {"a hair over its own size", mid + Vec2{0.5f, 0.5f}, 1.01f},
        {"mirrored", mid, 3, 180},
        {"source hanging over the texture's start", mid, 3, 0, {-5, -5, 30, 25}},
        {"source past the texture's end", mid, 3, 0, {30, 20, 50, 40}, {}, Expect::Either},
        {"source of negative size", mid, 3, 0, {10, 10, -2, -2}, {}, Expect::Either},
        {"fully transparent", mid, 3, 0, {}, {}, Expect::Clear, 0},
        {"half transparent", mid, 3, 0, {}, {}, Expect::Painted, 0.5f},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::array<Vec2, 4> q = corners(c);
      Vec2 probe = c.probe.x == 0 && c.probe.y == 0 ? mid : c.probe;
      Graphics::BeginFrame(Color::Black());
      Graphics::DrawQuad(*t, q.data(), c.source, Color(1, 1, 1, c.alpha));
      if (c.expect == Expect::Painted) EXPECT_TRUE(painted(probe));
      if (c.expect == Expect::Clear) EXPECT_FALSE(painted(probe));
    }
    // Corner sets no centre and scale make: not a parallelogram, a corner not a number, one at infinity.
    const std::array<Vec2, 4> skewed{mid + Vec2{-60, -45}, mid + Vec2{60, -45}, mid + Vec2{70, 55}, mid + Vec2{-60, 45}};
    const std::array<Vec2, 4> broken{mid + Vec2{-60, -45}, Vec2{nan, mid.y}, mid + Vec2{60, 45}, mid + Vec2{-60, 45}};
    const std::array<Vec2, 4> infinite{mid + Vec2{-60, -45}, mid + Vec2{60, -45}, mid + Vec2{60, 45}, Vec2{mid.x, inf}};
    Graphics::BeginFrame(Color::Black());
    Graphics::DrawQuad(*t, skewed.data(), {}, Color::White());
    EXPECT_TRUE(painted(mid)) << "a quad that is not a parallelogram still draws";
    for (const auto* q : {&broken, &infinite}) {
      Graphics::BeginFrame(Color::Black());
      Graphics::DrawQuad(*t, q->data(), {}, Color::White());
      EXPECT_FALSE(painted(mid)) << "a quad with a broken corner is refused";
    }
    // The other primitives take broken and far-off numbers the same way.
    std::vector<Graphics::Vertex> tri{{{nan, 5}, Color::White(), {}}, {{1e30f, 5}, Color::White(), {}},
                                      {{5, -1e30f}, Color::White(), {2, 2}}};
    Graphics::DrawGeometry(t.get(), tri, {});
    Graphics::FillRect({nan, -1e30f, 1e30f, inf}, Color::White());
    Graphics::PushClip({nan, 0, 1e30f, 100});
    Graphics::PopClip();
    Graphics::BeginFrame(Color::Black());
    Graphics::DrawLine({-1e9f, mid.y}, {1e9f, mid.y}, 5, Color::White());
    EXPECT_TRUE(painted(mid)) << "a line a billion pixels long still crosses the frame";
  }
}

}  // namespace
}  // namespace twelve
