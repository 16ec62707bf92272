// Sprite drawing: the local quad through the object and camera maps, simple or nine-sliced.
#include "platform/gfx/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"

namespace twelve {

namespace {

// Corners in the order DrawQuad takes them (top-left, top-right, bottom-right, bottom-left in the
// sprite's own picture), mapped to pixels.
void QuadCorners(const Affine2& m, float x0, float y0, float x1, float y1, Vec2 out[4]) {
  out[0] = m.Apply({x0, y1});
  out[1] = m.Apply({x1, y1});
  out[2] = m.Apply({x1, y0});
  out[3] = m.Apply({x0, y0});
}

bool OffScreen(const Vec2 c[4]) {
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return maxX < 0 || maxY < 0 || minX > Graphics::ScreenWidth() || minY > Graphics::ScreenHeight();
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  Vec2 s = drawMode == DrawMode::Sliced ? size : sprite->size() / sprite->pixelsPerUnit();
  Vec2 p = sprite->pivot();
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
  Affine2 m = transform()->LocalToWorld();
  Rect r = LocalRect();
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
               m.Apply({r.x, r.y + r.height})};
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::DeclareOperations(OperationTable& ops) {
  ops.Add("SetColor", &SpriteRenderer::SetColor);
  ops.Add("SetAlpha", &SpriteRenderer::SetAlpha);
}

void SpriteRenderer::Render(const Camera* camera) {
  if (!sprite || !camera || color.a <= 0) return;
  Affine2 m = camera->WorldToPixels() * transform()->LocalToWorld();
  // Mirroring is a flip of the local axes about the pivot (the object's origin).
  if (flipX) m.a = -m.a, m.b = -m.b;
  if (flipY) m.c = -m.c, m.d = -m.d;
  Rect r = LocalRect();
  Vec2 corners[4];
  QuadCorners(m, r.x, r.y, r.x + r.width, r.y + r.height, corners);
  if (OffScreen(corners)) return;

  // Pixels per local unit along each axis decide the raster size of vector sprites.
  float sx = Vec2{m.a, m.b}.Length(), sy = Vec2{m.c, m.d}.Length();
  float ppu = sprite->pixelsPerUnit();
  Vec2 request = drawMode == DrawMode::Sliced ? Vec2{sprite->size().x * sx / ppu, sprite->size().y * sy / ppu}
                                              : Vec2{r.width * sx, r.height * sy};
  bool sameRaster = std::fabs(request.x - cachedRequest_.x) < 0.5f && std::fabs(request.y - cachedRequest_.y) < 0.5f;
  if (sprite != cachedSprite_ || !sameRaster || !texture_ || !texture_->valid()) {
    texture_ = sprite->TextureFor(request);
    cachedSprite_ = sprite;
    cachedRequest_ = request;
  }
  if (!texture_) return;
  if (drawMode == DrawMode::Sliced)
    DrawSliced(m, r, *texture_);
  else
    Graphics::DrawQuad(*texture_, corners, {}, color);
}

void SpriteRenderer::DrawSliced(const Affine2& m, const Rect& r, const Texture& tex) {
  Sprite::Border b = sprite->border();
  float ppu = sprite->pixelsPerUnit();
  Vec2 nominal = sprite->size();
  // Borders in local units, shrunk together when the size is smaller than both borders.
  float bl = b.left / ppu, br = b.right / ppu, bb = b.bottom / ppu, bt = b.top / ppu;
  if (bl + br > r.width && bl + br > 0) {
    float k = r.width / (bl + br);
    bl *= k, br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k, bt *= k;
  }
  float xs[4] = {r.x, r.x + bl, r.x + r.width - br, r.x + r.width};
  float ys[4] = {r.y, r.y + bb, r.y + r.height - bt, r.y + r.height};
  // The same cuts in texture pixels; v counts from the texture's bottom here.
  float kx = tex.width() / nominal.x, ky = tex.height() / nominal.y;
  float us[4] = {0, b.left * kx, tex.width() - b.right * kx, static_cast<float>(tex.width())};
  float vs[4] = {0, b.bottom * ky, tex.height() - b.top * ky, static_cast<float>(tex.height())};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 1e-6f || ys[j + 1] - ys[j] <= 1e-6f) continue;
      if (us[i + 1] - us[i] <= 0 || vs[j + 1] - vs[j] <= 0) continue;
      Vec2 c[4];
      QuadCorners(m, xs[i], ys[j], xs[i + 1], ys[j + 1], c);
      Rect src{us[i], tex.height() - vs[j + 1], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      Graphics::DrawQuad(tex, c, src, color);
    }
}

}  // namespace twelve
