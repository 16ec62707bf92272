// Draws a ball as a lit sphere turned by its orientation: the body (with a stripe's band) as a shaded
// disc, the number on both poles foreshortened as they roll round, the outline and the highlight.
#pragma once

#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Sprite.h"

namespace twelve::pool {

class BallView;

class BallRenderer : public Renderer {
 public:
  int Id = 0;
  SpritePtr NumberSprite;  // the ball's sprite, whose middle square is its number
  int OrderOnTable = 0, OrderUnderTable = 0;

  void Awake() override;
  void Render(const Camera* camera) override;
  bool IsVisible() const override;

 private:
  void BuildMesh();
  BallView* view_ = nullptr;
  std::vector<float> unit_;  // mesh points in the unit disc, x and y interleaved
  std::vector<int> indices_;
  std::vector<Graphics::Vertex> vertices_;
  TexturePtr numberTexture_, ring_, light_;
};

}  // namespace twelve::pool
