// The area a filled image covers, for every fill method and origin, without a back end.
#include <cmath>

#include "tests/platform/ui/UiFixture.h"

namespace twelve::test {
namespace {

float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return std::fabs(a) / 2;
}

bool Inside(const std::vector<Vec2>& p, Vec2 q) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  return in;
}

// The share of a unit square's area within the sweep, by sampling a grid of points.
float SweptShare(int origin, bool clockwise, float amount) {
  const float start[4] = {-90, 0, 90, 180};
  int in = 0, n = 400;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float x = (i + 0.5f) / n - 0.5f, y = (j + 0.5f) / n - 0.5f;
      float a = std::atan2(y, x) * Mathf::Rad2Deg - start[origin];
      if (clockwise) a = -a;
      a = Mathf::Repeat(a, 360);
      in += a <= amount * 360;
    }
  return float(in) / float(n * n);
}

using Fill = UiTest;

TEST_F(Fill, CoveredAreaMatchesAmountAndStartsAtTheOrigin) {
  using M = Image::FillMethod;
  struct Case { M method; int origin; bool clockwise; float amount; Vec2 covered, uncovered; };
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
      {M::Horizontal, 1, true, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
      {M::Vertical, 0, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
      {M::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
      {M::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},   // top, clockwise: upper right
      {M::Radial360, 2, false, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},  // top, counter-clockwise
      {M::Radial360, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},      // bottom, clockwise: left half
      {M::Radial360, 1, true, 0.6f, {0.25f, 0.1f}, {0.25f, 0.9f}},      // right, past the bottom
      {M::Radial360, 3, true, 1.0f, {0.9f, 0.1f}, {2, 2}},
      {M::Radial360, 2, true, 0.1f, {0.55f, 0.9f}, {0.9f, 0.55f}},      // a thin wedge, no corner crossed
  };
  Image* img = ImageBox("Img", root(), {0, 0}, {100, 100});
  img->type = Image::Type::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    auto outline = img->FilledOutline();
    // A bar covers its share of the area; a sweep covers its share of the angle.
    float want = c.method == M::Radial360 ? SweptShare(c.origin, c.clockwise, c.amount) : c.amount;
    EXPECT_NEAR(Area(outline), want, c.method == M::Radial360 ? 0.003f : 1e-4f);
    EXPECT_TRUE(Inside(outline, c.covered));
    EXPECT_FALSE(Inside(outline, c.uncovered));
  }
}

TEST_F(Fill, AmountOutsideTheRangeIsClamped) {
  Image* img = ImageBox("Img", root(), {0, 0}, {100, 100});
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillAmount = -0.5f;
  EXPECT_TRUE(img->FilledOutline().empty());
  img->fillAmount = 7;
  EXPECT_NEAR(Area(img->FilledOutline()), 1, 1e-4f);
  img->fillAmount = NAN;
  EXPECT_TRUE(img->FilledOutline().empty());
}

TEST_F(Fill, NativeSizeTakesTheSpritesSizeUnderAnyAnchors) {
  Image* img = ImageBox("Img", root(), {0, 0}, {10, 10});
  img->sprite = Sprite::RoundedRect({120, 48}, 12);
  RectTransform* rt = img->rectTransform();
  rt->anchorMin = {0.25f, 0.5f};
  rt->anchorMax = {0.75f, 0.5f};  // stretched across half the canvas width
  img->SetNativeSize();
  EXPECT_NEAR(rt->rect().width, 120, 1e-3f);
  EXPECT_NEAR(rt->rect().height, 48, 1e-3f);
}

}  // namespace
}  // namespace twelve::test
