// Colour and rect mapping shared by all drawn UI elements.
#include "platform/ui/Graphic.h"

#include "platform/ui/Screen.h"

namespace twelve {

RectTransform* Graphic::rectTransform() const { return UI::RectOf(gameObject()); }

Color Graphic::DrawnColor(float groupAlpha) const {
  Color c = color * stateTint_;
  c.a *= groupAlpha;
  return c;
}

void Graphic::Draw(float groupAlpha) {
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
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

Vec2 Graphic::ToScreen(Vec2 local) const { return Screen::ToGraphics(transform()->LocalToWorld().Apply(local)); }

void Graphic::AddQuad(std::vector<Graphics::Vertex>& out, Rect r, Rect uv, Color c) const {
  Affine2 m = transform()->LocalToWorld();
  auto v = [&](float x, float y, float u, float t) {
    // Texture rows run downward, the rect's v upward.
    out.push_back({Screen::ToGraphics(m.Apply({x, y})), c, {u, 1 - t}});
  };
  float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  float u0 = uv.x, u1 = uv.x + uv.width, t0 = uv.y, t1 = uv.y + uv.height;
  v(x0, y0, u0, t0); v(x0, y1, u0, t1); v(x1, y1, u1, t1);
  v(x0, y0, u0, t0); v(x1, y1, u1, t1); v(x1, y0, u1, t0);
}

}  // namespace twelve
