// The sphere is a disc of rings whose vertex colours come from the body point under each vertex, so the
// band and the light follow the roll without any per-frame texture work.
#include "games/pool/scene/BallRenderer.h"

#include <algorithm>
#include <cmath>

#include "games/pool/scene/BallLook.h"
#include "games/pool/scene/BallView.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"

namespace twelve::pool {
namespace {

constexpr int kRings = 6;
constexpr int kSegments = 20;
constexpr float kRadius = 0.5f;  // table units

Color Shade(Color c, float f) { return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a}; }

}  // namespace

void BallRenderer::Awake() {
  view_ = GetComponent<BallView>();
  BuildMesh();
  ring_ = Graphics::Ring(64, 0.09f);
  light_ = Graphics::Circle(32);
}

void BallRenderer::BuildMesh() {
  unit_ = {0, 0};
  for (int r = 1; r <= kRings; ++r) {
    // Rings closer together towards the rim, where the sphere turns away fastest.
    float rad = std::sin(static_cast<float>(r) / kRings * 1.5707963f);
    for (int s = 0; s < kSegments; ++s) {
      float a = (static_cast<float>(s) + (r % 2) * 0.5f) / kSegments * 6.2831853f;
      unit_.push_back(rad * std::cos(a));
      unit_.push_back(rad * std::sin(a));
    }
  }
  indices_.clear();
  for (int s = 0; s < kSegments; ++s) indices_.insert(indices_.end(), {0, 1 + s, 1 + (s + 1) % kSegments});
  for (int r = 1; r < kRings; ++r) {
    int in = 1 + (r - 1) * kSegments, out = 1 + r * kSegments;
    for (int s = 0; s < kSegments; ++s) {
      int s1 = (s + 1) % kSegments;
      int a = in + s, b = in + s1, c = out + s, d = out + s1;
      // Odd rings are turned half a segment, so the strip zigzags.
      if (r % 2 == 1) {
        indices_.insert(indices_.end(), {a, c, d, a, d, b});
      } else {
        indices_.insert(indices_.end(), {a, c, b, b, c, d});
      }
    }
  }
  vertices_.resize(unit_.size() / 2);
}

bool BallRenderer::IsVisible() const {
  return Renderer::IsVisible() && view_ && !view_->Hidden;
}

void BallRenderer::Render(const Camera* camera) {
  if (!camera || !view_) return;
  Affine2 m = camera->WorldToPixels() * transform()->LocalToWorld();
  Vec2 centre = m.Apply({0, 0});
  float rpx = Vec2{m.a, m.b}.Length() * kRadius;
  if (centre.x < -rpx || centre.y < -rpx || centre.x > Graphics::ScreenWidth() + rpx ||
      centre.y > Graphics::ScreenHeight() + rpx)
    return;
  // The pass sorts by order, so the ball asks to be drawn under the frame while it is on the rail.
  sortingOrder = view_->UnderTable ? OrderUnderTable : OrderOnTable;

  const BallOrientation& q = view_->Orientation;
  BallOrientation inv{q.w, -q.x, -q.y, -q.z};
  Color base = BallLook::ColourOf(Id);
  bool stripe = BallLook::IsStripe(Id);
  static const Color kWhite{0.97f, 0.98f, 0.99f, 1};
  // The light comes from the screen's upper left; the table is drawn turned a quarter turn.
  const float light[3] = {0.52f, 0.42f, 0.74f};
  for (size_t i = 0; i < vertices_.size(); ++i) {
    float x = unit_[2 * i], y = unit_[2 * i + 1];
    float n[3] = {x, y, std::sqrt(std::max(0.0f, 1 - x * x - y * y))};
    Color c = base;
    if (stripe) {
      float body[3];
      inv.Rotate(n, body);
      c = std::fabs(body[1]) < BallLook::kBandHalfWidth ? base : kWhite;
    }
    float lit = n[0] * light[0] + n[1] * light[1] + n[2] * light[2];
    float f = 0.68f + 0.42f * std::max(0.0f, lit);
    vertices_[i].position = m.Apply({x * kRadius, y * kRadius});
    vertices_[i].color = Shade(c, f);
    vertices_[i].uv = {0, 0};
  }
  Graphics::DrawGeometry(nullptr, vertices_, indices_);

  // The number on each pole, as a square laid on the sphere and seen from above.
  if (Id > 0 && NumberSprite) {
    if (!numberTexture_ || !numberTexture_->valid()) numberTexture_ = NumberSprite->TextureFor({64, 64});
    if (numberTexture_) {
      float tw = static_cast<float>(numberTexture_->width()), th = static_cast<float>(numberTexture_->height());
      float half = BallLook::kNumberHalfSize * BallLook::kSpriteBallRadius;
      Rect source{(0.5f - half) * tw, (0.5f - half) * th, 2 * half * tw, 2 * half * th};
      const float d = BallLook::kNumberHalfSize, h = std::sqrt(1 - 2 * d * d);
      for (float pole : {1.0f, -1.0f}) {
        float bn[3] = {0, 0, pole}, bx[3] = {pole, 0, 0}, by[3] = {0, 1, 0};
        float n[3], t1[3], t2[3];
        q.Rotate(bn, n);
        if (n[2] < 0.05f) continue;
        q.Rotate(bx, t1);
        q.Rotate(by, t2);
        auto corner = [&](float sx, float sy) {
          float x = n[0] * h + (t1[0] * sx + t2[0] * sy) * d, y = n[1] * h + (t1[1] * sx + t2[1] * sy) * d;
          return m.Apply({x * kRadius, y * kRadius});
        };
        Vec2 corners[4] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
        Color tint{1, 1, 1, std::clamp((n[2] - 0.05f) * 5, 0.0f, 1.0f)};
        Graphics::DrawQuad(*numberTexture_, corners, source, tint);
      }
    }
  }

  auto square = [&](float cx, float cy, float hx, float hy, Vec2 out[4]) {
    out[0] = m.Apply({cx - hx, cy + hy});
    out[1] = m.Apply({cx + hx, cy + hy});
    out[2] = m.Apply({cx + hx, cy - hy});
    out[3] = m.Apply({cx - hx, cy - hy});
  };
  Vec2 corners[4];
  if (view_->LightVisible && light_) {
    square(0.2f, 0.17f, 0.09f, 0.13f, corners);
    Graphics::DrawQuad(*light_, corners, {}, {1, 1, 1, 0.45f});
  }
  if (ring_) {
    square(0, 0, kRadius, kRadius, corners);
    Graphics::DrawQuad(*ring_, corners, {}, Id == 0 ? Color{0.45f, 0.5f, 0.58f, 1} : Shade(base, 0.55f));
  }
}

}  // namespace twelve::pool
