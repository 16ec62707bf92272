// The views read the rules' state only; nothing here changes it.
#include "games/carrom/scene/BoardViews.h"

#include "games/carrom/scene/CarromTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::carrom {
namespace {

// Copies the rules' state onto scene objects late in each frame. DiscView places one disc and
// shows or hides its sprite; CueView places the cue on the striker and drives the ring, the
// computer's arrow and the dots. Both reach the state through the table and do nothing without
// one.
void ShowIf(GameObject* go, bool show) {
  if (go && go->activeSelf() != show) go->SetActive(show);
}

}  // namespace

void DiscView::LateUpdate() {
  CarromTable* table = Table.get();
  if (!table || Index < 0 || Index >= kBallCount) return;
  const CarromBall& disc = table->Board().BallList[Index];
  // Takes the time since the last fixed step, so a disc is drawn for this frame and not just where
  // the last step left it.
  CVector3 p = disc.DrawPosition(Time::timeSinceLastFixedStep());
  transform()->localPosition = Vec3(static_cast<float>(p.x), static_cast<float>(p.y), 0);
  if (SpriteRenderer* r = Renderer.get()) r->SetEnabled(disc.Visible);
}

void CueView::LateUpdate() {
  CarromTable* table = Table.get();
  GameObject* cue = Cue.get();
  if (!table || !cue) return;
  CarromBoard& board = table->Board();
  ShowIf(cue, board.CueVisible);
  if (!board.CueVisible) return;
  const CarromCueController& input = table->Input();
  const CVector3 s = board.Striker().DrawPosition(Time::timeSinceLastFixedStep());
  cue->transform()->localPosition = Vec3(static_cast<float>(s.x), static_cast<float>(s.y), 0);
  cue->transform()->SetLocalRotation(static_cast<float>(board.Cue.Angle));
  if (GameObject* ring = Radius.get()) {
    ShowIf(ring, input.RadiusVisible);
    // The ring turns on its own, whatever the aim.
    ring->transform()->SetLocalRotation(static_cast<float>(input.RadiusAngle - board.Cue.Angle));
  }
  const bool computerAims = table->Game().IsComputerTurn() && table->Bot().IsBusy();
  ShowIf(Arrow.get(), computerAims);
  // The scene may hold more dots than the rules track; the surplus stays hidden.
  for (size_t i = 0; i < ListDot.size(); ++i) ShowIf(ListDot[i].get(), i < input.ListDot.size() && input.ListDot[i]);
  for (size_t i = 0; i < ListDot2.size(); ++i)
    ShowIf(ListDot2[i].get(), i < input.ListDot2.size() && input.ListDot2[i]);
}

}  // namespace twelve::carrom
