// PocketController: the three-state rail machine, pushes per fixed step.
#include "games/pool/rules/PocketController.h"

#include <algorithm>

#include "games/common/geometry/CVector2.h"
#include "games/pool/rules/CPool.h"

namespace twelve::pool {

// Walks potted balls through the states Hole, HoleFall and Pocket, one fixed step at a time. A
// ball's index in BallList sets its resting x on the rail, so removing an earlier id makes the
// later balls roll on to a lower slot.
void PocketController::RemoveBall(int id) {
  auto it = std::find(BallList.begin(), BallList.end(), id);
  if (it != BallList.end()) BallList.erase(it);
}

void PocketController::FixedStep(CPool& pool) {
  constexpr double kRailY = -13.629;
  constexpr double kRailFullY = -12.629;
  for (size_t i = 0; i < BallList.size(); ++i) {
    int id = BallList[i];
    if (id < 0 || id >= kBallCount) continue;
    CBall& ball = pool.BallList[id];
    const CHole* hole = pool.HoleOf(ball);
    switch (ball.State) {
      case CBall::BallState::Hole: {
        if (!hole) break;
        const double R = hole->Radius;
        const CVector3& P = hole->Position;
        double d = (ball.Position - P).magnitude();
        // A ball heading away from the pocket centre past R - 0.5 is put back just inside that
        // ring, with its velocity reflected and halved.
        if (CVector3::Angle(P - ball.Position, ball.Velocity) >= 90 && d > R - 0.5) {
          CVector3 inward = CVector3::Normalize(P - ball.Position);
          ball.SetPosition(P + CVector3::Normalize(ball.Position - P) * (R - 0.5 - 0.00001));
          CVector2 bounced = CVector2::Reflect(ball.Velocity, inward) * 0.5;
          ball.Velocity = CVector3(bounced);
          return;  // the other balls wait for the next step
        }
        if (ball.Position.z < 6 && ((d < R - 0.5 && ball.Velocity.magnitude() < 1) || d > R)) {
          ball.Position.z = 6;
          ball.State = CBall::BallState::HoleFall;
          pool.PlaySound(EPoolSound::Pocket, 1);
        }
        break;
      }
      case CBall::BallState::HoleFall: {
        const CVector3& p = ball.Position;
        bool inBox = p.x > -10 && p.x < 10 && p.y > -6 && p.y < 3;
        bool far = p.x > 25 || p.x < -25 || p.y > 25 || p.y < -25;
        // The 25-unit limit also ends the fall of a ball that misses the central box.
        if (inBox || far) {
          ball.Reset();
          ball.State = CBall::BallState::Pocket;
          ball.SetPosition({14, -9.63, 6});
        } else {
          ball.HideShadowLight();
          // Steers from the pocket towards the table's origin, where the box lies.
          CVector3 towardsCentre = hole ? -CVector3::Normalize(hole->Position) : CVector3(0, 0, 0);
          ball.AddForce(towardsCentre * 0.5, pool.FixedDeltaTime);
        }
        break;
      }
      case CBall::BallState::Pocket: {
        if (ball.Position.y < kRailY) {
          ball.Velocity = {0, 0, 0};
          ball.Position.y = kRailY;
        }
        if (ball.Position.y > kRailY) {
          // With 15 ids listed, a ball still above the rail is parked one unit over it instead of
          // descending.
          if (BallList.size() < 15) {
            ball.Velocity = {0, -8, 0};
          } else if (ball.Position.y > kRailFullY) {
            ball.Velocity = {0, 0, 0};
            ball.Position.y = kRailFullY;
          }
        }
        // Exact equality works because the clamp above assigns kRailY itself. Index 0 rests at x
        // 1.06, index 1 at 2.06; a ball rolls left at 8 and is snapped once it passes its slot.
        if (ball.Position.y == kRailY) {
          double slotX = static_cast<double>(i) + 1.06;
          if (ball.Position.x < slotX) {
            ball.Velocity = {0, 0, 0};
            ball.Position.x = slotX;
          } else if (ball.Position.x > slotX) {
            ball.Velocity = {-8, 0, 0};
          }
        }
        break;
      }
      case CBall::BallState::Alive:
        break;
    }
  }
}

}  // namespace twelve::pool
