// Drawing between fixed steps and the roll: the roll angle of a frame is sin(s * pi) in degrees-of-radians
// for a frame's travel s, about the axis across the direction of travel.
#include "games/pool/scene/BallView.h"

#include <cmath>

#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::pool {

void BallOrientation::Rotate(const float v[3], float out[3]) const {
  // out = q v q*, written out for speed.
  float tx = 2 * (y * v[2] - z * v[1]);
  float ty = 2 * (z * v[0] - x * v[2]);
  float tz = 2 * (x * v[1] - y * v[0]);
  out[0] = v[0] + w * tx + (y * tz - z * ty);
  out[1] = v[1] + w * ty + (z * tx - x * tz);
  out[2] = v[2] + w * tz + (x * ty - y * tx);
}

void BallOrientation::Turn(float ax, float ay, float az, float degrees) {
  float half = degrees * 0.5f * 0.017453292f;
  float s = std::sin(half), c = std::cos(half);
  float qw = c, qx = ax * s, qy = ay * s, qz = az * s;
  // this = turn * this
  float nw = qw * w - qx * x - qy * y - qz * z;
  float nx = qw * x + qx * w + qy * z - qz * y;
  float ny = qw * y - qx * z + qy * w + qz * x;
  float nz = qw * z + qx * y - qy * x + qz * w;
  float len = std::sqrt(nw * nw + nx * nx + ny * ny + nz * nz);
  if (len < 1e-6f) {
    *this = {};
    return;
  }
  w = nw / len, x = nx / len, y = ny / len, z = nz / len;
}

void BallView::LateUpdate() {
  PoolTable* table = Table.get();
  if (!table || Id < 0 || Id >= kBallCount) return;
  CBall& ball = table->Pool().BallList[Id];
  if (ball.RotationReset) {
    Orientation = {};
    ball.RotationReset = false;
  }
  CVector3 p = ball.DrawPosition(Time::timeSinceLastFixedStep());
  transform()->localPosition = Vec3(static_cast<float>(p.x), static_cast<float>(p.y), 0);

  // Out of sight while it travels under the table; drawn beneath the frame on its way to the rail.
  Hidden = !ball.Visible || ball.State == CBall::BallState::HoleFall;
  UnderTable = ball.State == CBall::BallState::Pocket;
  LightVisible = ball.LightVisible;

  double frameDt = Time::deltaTime();
  double degrees = ball.RollDegrees(frameDt);
  if (degrees != 0) {
    // The point facing the viewer moves along the direction of travel.
    double len = std::sqrt(ball.Velocity.x * ball.Velocity.x + ball.Velocity.y * ball.Velocity.y);
    if (len > 0) {
      float ax = static_cast<float>(-ball.Velocity.y / len), ay = static_cast<float>(ball.Velocity.x / len);
      Orientation.Turn(ax, ay, 0, static_cast<float>(degrees));
    }
  }

  if (SpriteRenderer* shadow = Shadow.get()) {
    bool show = !Hidden && !UnderTable && ball.ShadowVisible && ball.State == CBall::BallState::Alive;
    shadow->SetEnabled(show);
    if (show) {
      CVector3 s = CBall::ShadowPosition(p);
      shadow->transform()->localPosition =
          Vec3(static_cast<float>(s.x - p.x), static_cast<float>(s.y - p.y), 0);
    }
  }
}

}  // namespace twelve::pool
