// Draws a sprite on its object: tinted, mirrored, whole or nine-sliced to a size.
#pragma once

#include "platform/core/Transform.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Sprite.h"

namespace twelve {

class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced };

  SpritePtr sprite;
  Color color = Color::White();  // tint and alpha
  bool flipX = false, flipY = false;  // mirror about the pivot
  DrawMode drawMode = DrawMode::Simple;
  // Sliced size in local units (the sprite's border keeps its nominal size, the middle stretches).
  Vec2 size{1, 1};

  // The drawn rectangle in the object's local units (before its transform), x, y its lower-left corner.
  Rect LocalRect() const;
  // World-space axis-aligned bounds (x, y lower-left); empty at the object's position without a sprite.
  Rect bounds() const;

  void Render(const Camera* camera) override;

  void DeclareOperations(OperationTable& ops) override;
  void SetColor(Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }

 private:
  void DrawSliced(const Affine2& toPixels, const Rect& local, const Texture& texture);
  // The texture last chosen, kept while the sprite and the raster size stay the same.
  SpritePtr cachedSprite_;
  Vec2 cachedRequest_{-1, -1};
  TexturePtr texture_;
};

}  // namespace twelve
