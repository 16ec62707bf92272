// Arrow vertices, triangles and bounds.
#include "games/chess/engine/ArrowMesh.h"

#include <algorithm>
#include <cmath>

namespace twelve::chess {

// Builds a flat arrow at z = 0 from a unit direction and its perpendicular, then measures its
// bounds. Earlier contents of the mesh are replaced, so one mesh can be refilled call after call.
void ArrowMesh::CreateArrowMesh(std::unique_ptr<Mesh>& mesh, Point start, Point end, float lineWidth, float headSize,
                                bool flatHead) {
  if (!mesh) mesh = std::make_unique<Mesh>();
  float dx = end.x - start.x, dy = end.y - start.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // Near-zero lengths give a zero direction instead of a division by zero; the vertices then all
  // fall on start or end.
  Point d = length > 1e-5f ? Point{dx / length, dy / length} : Point{};
  Point p{d.y, -d.x};
  float h = lineWidth * 2 + headSize;
  // A swept head has its back corners 1.35 head lengths behind the tip, further back than the
  // shaft's end.
  float b = flatHead ? 0.0f : 0.35f;
  auto at = [](Point base, Point u, float su, Point v, float sv) {
    return std::array<float, 3>{base.x + u.x * su + v.x * sv, base.y + u.y * su + v.y * sv, 0.0f};
  };
  mesh->vertices = {
      at(start, p, -lineWidth / 2, d, 0),
      at(start, p, lineWidth / 2, d, 0),
      at(end, d, -h, p, -lineWidth / 2),
      at(end, d, -h, p, lineWidth / 2),
      at(end, d, 0, p, 0),
      at(end, d, -h * (1 + b), p, -h / 2),
      at(end, d, -h * (1 + b), p, h / 2),
  };
  mesh->triangles = {0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6};
  mesh->boundsMin = mesh->boundsMax = mesh->vertices[0];
  for (const auto& v : mesh->vertices) {
    for (int i = 0; i < 3; i++) {
      mesh->boundsMin[i] = std::min(mesh->boundsMin[i], v[i]);
      mesh->boundsMax[i] = std::max(mesh->boundsMax[i], v[i]);
    }
  }
}

}  // namespace twelve::chess
