// The guide is drawn only while it is shown, the table is aiming and the cue ball is not carried.
#include "games/pool/scene/GuideView.h"

#include <cmath>

#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/LineRenderer.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::pool {
namespace {

// A hidden line keeps its old points; they are rewritten before it is next drawn because every
// shown frame sets both ends.
void Place(LineRenderer* r, const GuideLine& line, bool show) {
  if (!r) return;
  r->SetEnabled(show);
  if (!show) return;
  double e[4];
  GuideView::LineEnds(line, e);
  r->SetPositionCount(2);
  r->SetPosition(0, Vec3(static_cast<float>(e[0]), static_cast<float>(e[1]), 0));
  r->SetPosition(1, Vec3(static_cast<float>(e[2]), static_cast<float>(e[3]), 0));
}

}  // namespace

void GuideView::LineEnds(const GuideLine& line, double e[4]) {
  double a = line.Rotation * 0.017453292519943295;
  // Position is the line's middle, so half the drawn length goes each way: Width 2 at Rotation 0
  // and Position (1, 0) gives half = 5 and ends (-4, 0) and (6, 0).
  double half = line.Width * 5 / 2;
  double dx = std::cos(a) * half, dy = std::sin(a) * half;
  e[0] = line.Position.x - dx;
  e[1] = line.Position.y - dy;
  e[2] = line.Position.x + dx;
  e[3] = line.Position.y + dy;
}

void GuideView::LateUpdate() {
  if (!Table) return;
  const CGuide& g = Table->Game().Guide;
  bool on = g.Visible && !Table->Game().CueGuideHidden;
  if (SpriteRenderer* ghost = Ghost.get()) {
    ghost->SetEnabled(on && g.GhostEnabled);
    ghost->transform()->localPosition =
        Vec3(static_cast<float>(g.GhostPosition.x), static_cast<float>(g.GhostPosition.y), 0);
  }
  Place(Aim1.get(), g.Aim1, on && g.Aim1.Enabled);
  Place(Aim2.get(), g.Aim2, on && g.Aim2.Enabled);
  // All eight lines are visited each frame, so when the index changes the earlier colour is
  // switched off; an index outside 0 to 7 shows none.
  for (int k = 0; k < 8; ++k) Place(Aim3[k].get(), g.Aim3, on && g.Aim3.Enabled && g.Aim3Index == k);
  if (SpriteRenderer* mark = Aim4.get()) {
    mark->SetEnabled(on && g.Aim4.Enabled);
    // The marker sits at the ghost ball's position; Aim4 supplies only its on or off state.
    mark->transform()->localPosition =
        Vec3(static_cast<float>(g.GhostPosition.x), static_cast<float>(g.GhostPosition.y), 0);
  }
}

}  // namespace twelve::pool
