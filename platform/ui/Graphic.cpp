// Colour and rect mapping shared by all drawn UI elements.
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/ui/Screen.h"

namespace twelve {

// Turns a graphic's colour and local rect into back-end draw calls. Draw tints and fades the
// colour, drops what would be invisible and passes the rest to the subclass's OnDraw, which can
// emit its rects through DrawPart. DrawPart maps them through the transform to back-end pixels.
RectTransform* Graphic::rectTransform() const { return UI::RectOf(gameObject()); }

Color Graphic::DrawnColor(float groupAlpha) const {
  Color c = color * stateTint_;
  c.a *= groupAlpha;
  return c;
}

void Graphic::Draw(float groupAlpha) {
  // GradientGraphic and Image use rectTransform() in OnDraw without a null check, relying on this
  // guard.
  if (!rectTransform() || !Graphics::IsInitialised()) return;
  Color c = DrawnColor(groupAlpha);
  if (c.a <= 0.001f) return;
  OnDraw(c);
}

bool Graphic::Raycast(Vec2 p) const {
  RectTransform* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(p);
}

float Graphic::PixelScale() const {
  Affine2 m = transform()->LocalToWorld();
  // The root of the determinant averages the two axes and ignores rotation and mirroring: scales
  // of 2 and 8 give 4.
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

Vec2 Graphic::ToScreen(Vec2 local) const { return Screen::ToGraphics(transform()->LocalToWorld().Apply(local)); }

int Graphic::PixelCount(float px) {
  // Negated so that NaN, which fails the comparison, also gives 0.
  if (!(px > 0)) return 0;
  return px >= 8192 ? 8192 : static_cast<int>(std::lround(px));
}

TexturePtr Graphic::White() { return Graphics::RoundedRect(8, 8, 0); }

void Graphic::DrawPart(const Texture* texture, Rect r, Rect uv, Color c) const {
  if (r.width <= 0 || r.height <= 0) return;
  Affine2 m = transform()->LocalToWorld();
  float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  Vec2 corners[4] = {Screen::ToGraphics(m.Apply({x0, y1})), Screen::ToGraphics(m.Apply({x1, y1})),
                     Screen::ToGraphics(m.Apply({x1, y0})), Screen::ToGraphics(m.Apply({x0, y0}))};
  if (!texture) {
    // A plain, upright rect: the back end's fill is an order of magnitude cheaper than a textured quad.
    const float eps = 0.01f;
    // Back-end y grows downward here, so the bottom corner must have the larger y. Rotated or
    // mirrored rects fail the test and go on as a quad.
    bool upright = std::fabs(corners[0].y - corners[1].y) < eps && std::fabs(corners[0].x - corners[3].x) < eps &&
                   corners[1].x > corners[0].x && corners[3].y > corners[0].y;
    if (upright) {
      Graphics::FillRect({corners[0].x, corners[0].y, corners[1].x - corners[0].x, corners[3].y - corners[0].y}, c);
      return;
    }
  }
  TexturePtr white = texture ? nullptr : White();
  const Texture* t = texture ? texture : white.get();
  if (!t) return;
  Rect source{0, 0, 0, 0};
  if (texture) {
    // For a texture 100 high, a uv with y 0.75 and height 0.25 starts at row 0 and covers 25 rows,
    // its top quarter.
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Texture rows run downward, the rect's v upward.
    source = {uv.x * w, (1 - uv.y - uv.height) * h, uv.width * w, uv.height * h};
  }
  Graphics::DrawQuad(*t, corners, source, c);
}

}  // namespace twelve
