// Draws a flat triangle mesh (an arrow) in one colour on its object, through the camera.
#pragma once

#include <memory>
#include <vector>

#include "games/chess/engine/ArrowMesh.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Renderer.h"

namespace twelve::chess::devtools {

class MeshRenderer : public Renderer {
 public:
  std::unique_ptr<ArrowMesh::Mesh> mesh;
  Color color = Color::White();

  void Render(const Camera* camera) override;

 private:
  std::vector<Graphics::Vertex> vertices_;
};

}  // namespace twelve::chess::devtools
