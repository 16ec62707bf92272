// Polyline drawing: one strip of quads with mitred joins (limited so sharp turns do not spike).
#include "platform/gfx/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"

namespace twelve {

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Render(const Camera* camera) {
  if (!camera || positions.size() < 2) return;
  Affine2 m = camera->WorldToPixels();
  if (!useWorldSpace) m = m * transform()->LocalToWorld();
  float ppu = camera->PixelsPerUnit();
  pixels_.clear();
  for (const Vec3& p : positions) pixels_.push_back(m.Apply(p));
  if (loop && pixels_.size() > 2) pixels_.push_back(pixels_.front());
  size_t n = pixels_.size();

  // Cumulative length for the width and colour gradients.
  float total = 0;
  for (size_t i = 1; i < n; ++i) total += Vec2::Distance(pixels_[i - 1], pixels_[i]);
  vertices_.clear();
  indices_.clear();
  float along = 0;
  bool closed = loop && n > 3;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) along += Vec2::Distance(pixels_[i - 1], pixels_[i]);
    float t = total > 0 ? along / total : 0;
    float half = std::max(0.5f, Mathf::LerpUnclamped(startWidth, endWidth, t) * ppu * 0.5f);
    // Directions of the segments before and after this point (a closed line wraps around).
    Vec2 prev = i > 0 ? pixels_[i] - pixels_[i - 1] : (closed ? pixels_[n - 1] - pixels_[n - 2] : Vec2{});
    Vec2 next = i + 1 < n ? pixels_[i + 1] - pixels_[i] : (closed ? pixels_[1] - pixels_[0] : Vec2{});
    Vec2 d0 = prev.Normalized(), d1 = next.Normalized();
    Vec2 dir = (d0 + d1).Normalized();
    if (dir.SqrLength() == 0) dir = d1.SqrLength() > 0 ? d1 : d0;
    Vec2 normal{-dir.y, dir.x};
    Vec2 segNormal = d1.SqrLength() > 0 ? Vec2{-d1.y, d1.x} : Vec2{-d0.y, d0.x};
    float cosHalf = std::fabs(Vec2::Dot(normal, segNormal));
    float miter = half / std::max(cosHalf, 0.5f);  // at most twice the width at sharp joins
    Color c = Color::Lerp(startColor, endColor, t);
    vertices_.push_back({pixels_[i] + normal * miter, c, {}});
    vertices_.push_back({pixels_[i] - normal * miter, c, {}});
    if (i > 0) {
      int a = static_cast<int>(2 * (i - 1));
      indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  Graphics::DrawGeometry(nullptr, vertices_, indices_);
}

}  // namespace twelve
