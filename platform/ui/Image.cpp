// Geometry of simple, sliced and filled images.
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/Screen.h"

namespace twelve {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  rt->SetSizeWithCurrentAnchors(0, sprite->size().x);
  rt->SetSizeWithCurrentAnchors(1, sprite->size().y);
}

Rect Image::DrawRect() const {
  Rect r = rectTransform()->rect();
  if (!preserveAspect || !sprite || type == Type::Sliced) return r;
  Vec2 s = sprite->size();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = s.x / s.y;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) * rectTransform()->pivot.x, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * rectTransform()->pivot.y, r.width, h};
}

namespace {

// Where a ray from the square's centre at `deg` degrees leaves the unit square.
Vec2 SquareEdge(float deg) {
  float rad = deg * Mathf::Deg2Rad;
  float dx = std::cos(rad), dy = std::sin(rad);
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

std::vector<Vec2> Image::FilledOutline() const {
  float f = std::isnan(fillAmount) ? 0.0f : Mathf::Clamp01(fillAmount);  // NaN draws nothing
  if (type != Type::Filled) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (f <= 0) return {};
  if (fillMethod == FillMethod::Horizontal) {
    float x0 = fillOrigin == 1 ? 1 - f : 0, x1 = fillOrigin == 1 ? 1 : f;
    return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
  }
  if (fillMethod == FillMethod::Vertical) {
    float y0 = fillOrigin == 1 ? 1 - f : 0, y1 = fillOrigin == 1 ? 1 : f;
    return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
  }
  // Radial: a fan from the centre, with a vertex at every square corner the sweep passes so the edges
  // stay straight.
  static const float kStart[4] = {-90, 0, 90, 180};
  float start = kStart[((fillOrigin % 4) + 4) % 4];
  float sweep = f * 360 * (fillClockwise ? -1 : 1);
  std::vector<Vec2> pts{{0.5f, 0.5f}, SquareEdge(start)};
  float end = start + sweep;
  float dir = sweep < 0 ? -1 : 1;
  // Corners sit at 45 + 90k degrees; walk them in the sweep's direction.
  float k = dir > 0 ? std::floor((start - 45) / 90) + 1 : std::ceil((start - 45) / 90) - 1;
  for (float a = 45 + 90 * k; dir > 0 ? a < end : a > end; a += 90 * dir) pts.push_back(SquareEdge(a));
  pts.push_back(SquareEdge(end));
  return pts;
}

void Image::DrawSliced(const Texture* tex, Color c) const {
  Rect r = rectTransform()->rect();
  Sprite::Border b = sprite ? sprite->border() : Sprite::Border{};
  Vec2 ss = sprite ? sprite->size() : Vec2{1, 1};
  // Borders larger than the rect shrink together so the corners never overlap.
  float sx = (b.left + b.right) > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1;
  float sy = (b.bottom + b.top) > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1;
  float xs[4] = {r.x, r.x + b.left * sx, r.x + r.width - b.right * sx, r.x + r.width};
  float ys[4] = {r.y, r.y + b.bottom * sy, r.y + r.height - b.top * sy, r.y + r.height};
  float us[4] = {0, b.left / ss.x, 1 - b.right / ss.x, 1};
  float vs[4] = {0, b.bottom / ss.y, 1 - b.top / ss.y, 1};
  // A generated rounded rect is solid inside its border and along its straight edges except for the
  // anti-aliased outer pixels, so most of it is drawn as plain fills (much cheaper in software).
  bool rounded = sprite && sprite->source() == Sprite::Source::RoundedRect;
  const float edge = 2;  // local units of the outer edge drawn from the texture
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect q{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (q.width <= 0 || q.height <= 0) continue;
      Rect uv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      bool middleColumn = i == 1, middleRow = j == 1;
      if (!rounded || (!middleColumn && !middleRow)) {
        DrawPart(tex, q, uv, c);
        continue;
      }
      if (middleColumn && middleRow) {
        DrawPart(nullptr, q, uv, c);
        continue;
      }
      // An edge strip: the outer band from the texture, the rest plain.
      bool alongX = middleRow;  // the left or right strip: its outer band runs along x
      float size = alongX ? q.width : q.height, k = std::min(edge, size), f = k / size;
      bool outerLow = alongX ? i == 0 : j == 0;
      Rect band = q, rest = q, bandUv = uv;
      if (alongX) {
        band.width = k;
        rest.width -= k;
        bandUv.width *= f;
        if (outerLow) rest.x += k;
        else { band.x = q.x + q.width - k; bandUv.x = uv.x + uv.width * (1 - f); }
      } else {
        band.height = k;
        rest.height -= k;
        bandUv.height *= f;
        if (outerLow) rest.y += k;
        else { band.y = q.y + q.height - k; bandUv.y = uv.y + uv.height * (1 - f); }
      }
      DrawPart(tex, band, bandUv, c);
      DrawPart(nullptr, rest, uv, c);
    }
}

void Image::DrawFilled(const Texture* tex, Color c) const {
  Rect r = DrawRect();
  std::vector<Vec2> pts = FilledOutline();
  if (pts.size() < 3) return;
  if (fillMethod != FillMethod::Radial360) {
    Rect uv{pts[0].x, pts[0].y, pts[2].x - pts[0].x, pts[2].y - pts[0].y};
    DrawPart(tex, {r.x + uv.x * r.width, r.y + uv.y * r.height, uv.width * r.width, uv.height * r.height}, uv, c);
    return;
  }
  // The sweep is a fan of triangles.
  std::vector<Graphics::Vertex> out;
  Affine2 m = transform()->LocalToWorld();
  auto vert = [&](Vec2 uv) {
    Vec2 local{r.x + uv.x * r.width, r.y + uv.y * r.height};
    return Graphics::Vertex{Screen::ToGraphics(m.Apply(local)), c, {uv.x, 1 - uv.y}};
  };
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    out.push_back(vert(pts[0]));
    out.push_back(vert(pts[i]));
    out.push_back(vert(pts[i + 1]));
  }
  Graphics::DrawGeometry(tex, out, {});
}

void Image::OnDraw(Color c) {
  Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return;
  TexturePtr tex;
  if (sprite) {
    float s = PixelScale();
    // A sliced sprite keeps its corners at their own size, so it is rasterised at that size. A generated
    // rounded rect is rasterised at exactly that size: its corners then map texel to pixel, which is
    // both sharper and the back end's fastest copy.
    Vec2 px = type == Type::Sliced ? sprite->size() * s : Vec2{r.width * s, r.height * s};
    if (type == Type::Sliced && sprite->source() == Sprite::Source::RoundedRect)
      tex = Graphics::RoundedRect(std::max(1, PixelCount(px.x)), std::max(1, PixelCount(px.y)),
                                  PixelCount(sprite->border().left * s));
    else
      tex = sprite->TextureFor(px);
    if (!tex) return;  // the back end has logged the missing source
  }
  if (type == Type::Sliced && sprite) DrawSliced(tex.get(), c);
  else if (type == Type::Filled) DrawFilled(tex.get(), c);
  else DrawPart(tex.get(), r, {0, 0, 1, 1}, c);
}

}  // namespace twelve
