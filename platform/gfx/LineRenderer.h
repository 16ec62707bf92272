// A polyline of varying width and colour through points in world or local space, optionally closed.
#pragma once

#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Renderer.h"

namespace twelve {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // false: positions are in the object's local space
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor = Color::White(), endColor = Color::White();
  bool loop = false;  // joins the last point back to the first

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }
  // Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& points) { positions = points; }
  void SetColor(Color c) { startColor = endColor = c; }
  void SetWidth(float w) { startWidth = endWidth = w; }

  void Render(const Camera* camera) override;

 private:
  std::vector<Vec2> pixels_;
  std::vector<Graphics::Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace twelve
