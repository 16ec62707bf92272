// The cue is hidden while the cue ball is carried in hand and whenever the table says so.
#include "games/pool/scene/CueView.h"

#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"

namespace twelve::pool {

// Polls the pool and game state and writes only to the two scene objects, so a missing cue or hand
// is skipped without affecting the other.
void CueView::LateUpdate() {
  if (!Table) return;
  CPool& pool = Table->Pool();
  PoolGameController& game = Table->Game();
  if (GameObject* cue = Cue.get()) {
    bool show = pool.CueVisible && !game.CueGuideHidden && pool.BallList[kCueBall].IsAlive() &&
                pool.PoolState == CPool::EPoolState::CueRotate;
    if (cue->activeSelf() != show) cue->SetActive(show);
    if (show) {
      // The cue hangs under the table root, so table units and the table angle serve directly as
      // its local placement.
      CVector3 p = pool.Cue.DrawPosition(pool.BallList[kCueBall].Position);
      cue->transform()->localPosition = Vec3(static_cast<float>(p.x), static_cast<float>(p.y), 0);
      cue->transform()->SetLocalRotation(static_cast<float>(pool.Cue.Angle));
    }
  }
  if (GameObject* hand = Hand.get()) {
    bool show = pool.HandVisible && !game.IsMoveBall0;
    if (hand->activeSelf() != show) hand->SetActive(show);
    // The icon's parent is not the turned table root, so its table point must be converted to
    // world space first.
    if (show)
      hand->transform()->SetPosition(Table->TableToWorld({pool.HandPosition.x, pool.HandPosition.y, 0}));
  }
}

}  // namespace twelve::pool
