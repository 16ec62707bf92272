// Text: legible size, wrapping, best fit, rich-text colours and world text placed in its box.
#include "GfxFixture.h"

#include "platform/gfx/TextRenderer.h"

namespace twelve {
namespace {

// Pixels brighter than the black background inside a screen rectangle (top-left pixels).
int Lit(int x0, int y0, int x1, int y1, bool (*test)(Color) = [](Color c) { return c.r + c.g + c.b > 0.6f; }) {
  // Steps of two on both axes sample a quarter of the pixels, so thresholds compare against
  // samples, not pixels: a 400 x 100 area gives at most 10000. The right and bottom edges are
  // excluded.
  int n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) n += test(Graphics::ReadPixel(x, y)) ? 1 : 0;
  return n;
}

TEST_F(GfxTest, TextIsSizedByItsFontAndWrapsAtTheWidth) {
  TextStyle style;
  style.size = 40;
  TexturePtr line = Graphics::RenderText("Hello world", style, 0);
  // A fatal check, because the lines below dereference the pointer and empty text does yield null.
  ASSERT_TRUE(line);
  EXPECT_GE(line->height(), 40);
  EXPECT_LE(line->height(), 56);
  EXPECT_GT(line->width(), 150);

  const std::string para = "The quick brown fox jumps over the lazy dog again and again";
  Vec2 one = Graphics::MeasureText(para, style, 0);
  // Width 0 sets no limit, so `one` is a single line and its height serves as the unit for the
  // line counts below.
  Vec2 wrapped = Graphics::MeasureText(para, style, 300);
  EXPECT_LE(wrapped.x, 300);
  EXPECT_GE(wrapped.y, one.y * 3);
  style.wrap = false;
  EXPECT_EQ(Graphics::MeasureText(para, style, 300), one) << "no wrapping when the style says so";
  EXPECT_EQ(Graphics::RenderText("", style, 0), nullptr);
  EXPECT_GT(Graphics::MeasureText("a\nb\nc", style, 0).y, one.y * 2.5f) << "line breaks start lines";
}

TEST_F(GfxTest, BestFitShrinksToTheBoxButNotBelowTheMinimum) {
  TextStyle style;
  style.size = 60;
  style.bestFit = true;
  style.minSize = 12;
  const std::string text = "A rather long caption for a small box";
  struct Case { Vec2 box; float expectAtMost, expectAtLeast; };
  // Three outcomes: a roomy box keeps the full 60, a tight one lands in between, and a hopeless
  // one stops at the minimum of 12.
  const Case cases[] = {{{2000, 200}, 60, 60}, {{300, 120}, 40, 14}, {{20, 5}, 12, 12}};
  for (const Case& c : cases) {
    float size = Graphics::FitTextSize(text, style, c.box);
    EXPECT_LE(size, c.expectAtMost) << c.box.x;
    EXPECT_GE(size, c.expectAtLeast) << c.box.x;
    // At the minimum the text may overflow: 12 pixel text cannot fit a box 5 high. Only larger
    // results must fit when wrapped at the box width.
    if (size > style.minSize) {
      TextStyle fitted = style;
      fitted.size = size;
      Vec2 m = Graphics::MeasureText(text, fitted, static_cast<int>(c.box.x));
      EXPECT_LE(m.y, c.box.y);
    }
  }
  style.bestFit = false;
  EXPECT_EQ(Graphics::FitTextSize(text, style, {10, 10}), 60);
}

TEST_F(GfxTest, RichTextColoursAndBoldRuns) {
  TextStyle style;
  style.size = 48;
  TextStyle plain = style;
  plain.richText = false;
  // Tags take no room; with rich text off they are text.
  EXPECT_LT(Graphics::MeasureText("<color=#FF0000>ab</color>", style, 0).x,
            Graphics::MeasureText("<color=#FF0000>ab</color>", plain, 0).x);
  EXPECT_GT(Graphics::MeasureText("<b>mmmm</b>", style, 0).x, Graphics::MeasureText("mmmm", style, 0).x);
  // An unknown tag is kept as literal text, so both styles measure the same.
  EXPECT_EQ(Graphics::MeasureText("a <unknown> b", style, 0), Graphics::MeasureText("a <unknown> b", plain, 0));

  Graphics::BeginFrame(Color::Black());
  TexturePtr t = Graphics::RenderText("<color=#FF0000>MMM</color>MMM", style, 0);
  ASSERT_TRUE(t);
  // Corners run clockwise from the top left in screen pixels at the texture's own size, so texture
  // columns match the screen columns Lit() samples.
  Vec2 c[4] = {{0, 0}, {float(t->width()), 0}, {float(t->width()), float(t->height())}, {0, float(t->height())}};
  Graphics::DrawQuad(*t, c, {}, Color::White());
  // Both runs hold the same three letters, so the colour changes at the middle. A white sample on
  // the left would mean the red run ended early.
  int half = t->width() / 2;
  auto red = [](Color p) { return p.r > 0.7f && p.g < 0.3f && p.b < 0.3f; };
  auto white = [](Color p) { return p.r > 0.7f && p.g > 0.7f && p.b > 0.7f; };
  EXPECT_GT(Lit(0, 0, half, t->height(), red), 20);
  EXPECT_EQ(Lit(0, 0, half, t->height(), white), 0);
  EXPECT_GT(Lit(half, 0, t->width(), t->height(), white), 20);
}

TEST_F(GfxTest, WorldTextDrawsInsideItsBox) {
  GameObject* g = GameObject::Create("label");
  auto* text = g->AddComponent<TextRenderer>();
  text->text = "Score 120";
  text->style.size = 60;  // 0.6 units tall at 100 px per unit
  text->size = {4, 1};
  Frame();
  // The box spans 400 x 100 pixels around the screen centre.
  EXPECT_GT(Lit(160, 590, 560, 690), 50);
  // The bands above and below stop 30 pixels short of the box, which spans y 590 to 690.
  EXPECT_EQ(Lit(0, 0, 720, 560), 0);
  EXPECT_EQ(Lit(0, 720, 720, 1280), 0);
  // Upper-left alignment moves the text to the box's left edge.
  text->style.align = TextAlign::UpperLeft;
  // Lit() reads what was last drawn, so the new alignment needs a frame first.
  Frame();
  EXPECT_GT(Lit(160, 590, 260, 690), 10);
  // The text must end before x 460, leaving the last 100 pixels of the box dark.
  EXPECT_EQ(Lit(460, 590, 560, 690), 0);
}

TEST_F(GfxTest, TextCacheStaysBounded) {
  TextStyle style;
  for (int i = 0; i < 1000; ++i) Graphics::RenderText("n" + std::to_string(i), style, 0);
  // 1000 distinct strings exceed the limit of 512, so older entries have to be dropped; the next
  // check rules out a cache that keeps nothing.
  EXPECT_LE(Graphics::TextCacheCount(), 512);
  EXPECT_GT(Graphics::TextCacheCount(), 0);
}

}  // namespace
}  // namespace twelve
