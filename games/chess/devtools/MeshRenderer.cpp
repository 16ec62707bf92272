// Mesh vertices through the object's and the camera's maps into one geometry draw.
#include "games/chess/devtools/MeshRenderer.h"

#include "platform/gfx/Camera.h"

namespace twelve::chess::devtools {

void MeshRenderer::Render(const Camera* camera) {
  if (!mesh || !camera || color.a <= 0 || mesh->triangles.empty()) return;
  Affine2 m = camera->WorldToPixels() * transform()->LocalToWorld();
  vertices_.resize(mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); i++) {
    vertices_[i].position = m.Apply({mesh->vertices[i][0], mesh->vertices[i][1]});
    vertices_[i].color = color;
  }
  // A triangle index past the vertices would read out of range in the back end: draw nothing instead.
  for (int index : mesh->triangles)
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) return;
  Graphics::DrawGeometry(nullptr, vertices_, mesh->triangles);
}

}  // namespace twelve::chess::devtools
