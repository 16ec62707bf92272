// World text: fits and rasterises the text for the drawn scale, then places it in the box by alignment.
#include "platform/gfx/TextRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"

namespace twelve {

void TextRenderer::DeclareOperations(OperationTable& ops) {
  ops.Add("SetText", &TextRenderer::SetText);
  ops.Add("SetColor", &TextRenderer::SetColor);
}

Vec2 TextRenderer::PreferredSize() const {
  Vec2 px = Graphics::MeasureText(text, style, static_cast<int>(size.x * pixelsPerUnit));
  return px / pixelsPerUnit;
}

void TextRenderer::Render(const Camera* camera) {
  if (!camera || text.empty() || color.a * style.color.a <= 0) return;
  Affine2 m = camera->WorldToPixels() * transform()->LocalToWorld();
  float scale = Vec2{m.a, m.b}.Length();  // screen pixels per local unit, along x
  if (scale <= 0) return;
  Vec2 box{std::round(size.x * scale), std::round(size.y * scale)};
  float k = scale / pixelsPerUnit;  // screen pixels per nominal pixel

  // Raster at the drawn size so glyphs stay sharp; only a change of text, style, box or scale re-renders.
  TextStyle drawn = style;
  drawn.color = Color(style.color.r * color.r, style.color.g * color.g, style.color.b * color.b, 1);
  drawn.size = std::max(1.0f, std::round(style.size * k));
  drawn.minSize = std::max(1.0f, std::round(style.minSize * k));
  if (text != cachedText_ || !(drawn == cachedStyle_) || box.x != cachedBox_.x || box.y != cachedBox_.y ||
      (texture_ && !texture_->valid())) {
    cachedText_ = text;
    cachedStyle_ = drawn;
    cachedBox_ = box;
    TextStyle fitted = drawn;
    fitted.size = Graphics::FitTextSize(text, drawn, box);
    texture_ = Graphics::RenderText(text, fitted, static_cast<int>(box.x));
  }
  if (!texture_) return;

  // Place the block in the box (local units, y up, box centred on the origin).
  float w = texture_->width() / scale, h = texture_->height() / scale;
  int column = static_cast<int>(style.align) % 3, row = static_cast<int>(style.align) / 3;
  float x0 = column == 0 ? -size.x / 2 : column == 1 ? -w / 2 : size.x / 2 - w;
  float yTop = row == 0 ? size.y / 2 : row == 1 ? h / 2 : -size.y / 2 + h;
  Vec2 corners[4] = {m.Apply({x0, yTop}), m.Apply({x0 + w, yTop}), m.Apply({x0 + w, yTop - h}),
                     m.Apply({x0, yTop - h})};
  Graphics::DrawQuad(*texture_, corners, {}, Color(1, 1, 1, color.a * style.color.a));
}

}  // namespace twelve
