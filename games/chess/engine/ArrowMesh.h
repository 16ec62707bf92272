// The arrow shape of the engine's board tools: a shaft and a head as seven vertices and five triangles.
#pragma once

#include <array>
#include <memory>
#include <vector>

namespace twelve::chess {

class ArrowMesh {
 public:
  struct Point {
    float x = 0, y = 0;
  };
  struct Mesh {
    std::vector<std::array<float, 3>> vertices;
    std::vector<int> triangles;
    std::array<float, 3> boundsMin{}, boundsMax{};
  };

  // Fills `mesh` (made when missing) with an arrow from start to end; a flat head has a straight back.
  static void CreateArrowMesh(std::unique_ptr<Mesh>& mesh, Point start, Point end, float lineWidth, float headSize,
                              bool flatHead = true);
};

}  // namespace twelve::chess
