/*
 * Carries a touch through down, drag and up. OnPointerDown sorts it into settings, gift or piece,
 * and only a touch in the piece zone sets IsTouch, without which the other two handlers do
 * nothing. OnDrag moves the piece and sets IsMove; OnPointerUp uses that flag to choose between
 * placing, turning, merging and gliding back. World points serve the first two zones and the
 * piece, panel points the marker and the piece zone.
 */
#include "games/dicemerge/scene/TouchKrestalController.h"

#include "games/dicemerge/scene/BlockKrestalSpawn.h"
#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"

namespace twelve::dicemerge {

Ref<TouchKrestalController> TouchKrestalController::Instance;

void TouchKrestalController::Awake() { Instance = this; }

void TouchKrestalController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

Vec3 TouchKrestalController::WorldPoint(Vec2 screen) const {
  Camera* cam = Camera::main();
  // Without a camera the point is the origin, which lies in neither the settings nor the gift
  // zone.
  if (!cam) return {};
  Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y, 0};
}

Vec2 TouchKrestalController::PanelPoint(Vec2 screen) const {
  Vec3 local = transform()->InverseTransformPoint({screen.x, screen.y, 0});
  return {local.x, local.y};
}

void TouchKrestalController::OnPointerDown(PointerEventData& e) {
  e.useDragThreshold = false;
  StartTouch = WorldPoint(e.position);
  timeTouch = Time::time();
  GameKrestal* game = GameKrestal::Instance.get();
  if (!game) return;
  // Tested before AcceptsInput, so the settings open even while the game refuses other input.
  if (InSettingsZone(StartTouch)) {
    game->OnButtonSetting();
    return;
  }
  if (!game->AcceptsInput()) return;
  if (InGiftZone(StartTouch)) {
    game->OnButtonGift();
    return;
  }
  Vec2 panel = PanelPoint(e.position);
  if (Transform* tam = Tam.get()) tam->localPosition = {panel.x, panel.y, 0};
  IsTouch = InPieceZone(panel);
}

void TouchKrestalController::OnDrag(PointerEventData& e) {
  if (!IsTouch) return;
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestalSpawn* spawn = game ? game->BlockSpawn.get() : nullptr;
  if (!spawn) return;
  if (!game->AcceptsInput()) return;
  if (game->Tutorial && game->StepTutorial == 2) return;
  if (!IsMove) {
    IsMove = true;
    spawn->ResetDrag();
  }
  Vec3 world = WorldPoint(e.position);
  Vec2 panel = PanelPoint(e.position);
  if (Transform* tam = Tam.get()) tam->localPosition = {panel.x, panel.y, 0};
  StartTouch = world;
  if (spawn->HaveNamCham) {
    LastCheckMerge = spawn->GetValidatedNamCham();
  } else {
    std::vector<Cell> cells = spawn->GetListValidated();
    // A partial fit lights nothing: with a Count of 2 and one cell found, the list is emptied.
    if (static_cast<int>(cells.size()) < spawn->Count) cells.clear();
    game->PhatSang(cells);
  }
  spawn->MoveDrag(world);
}

void TouchKrestalController::OnPointerUp(PointerEventData&) {
  if (!IsTouch) return;
  IsTouch = false;
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestalSpawn* spawn = game ? game->BlockSpawn.get() : nullptr;
  // Both flags are cleared before the early returns below, so the next touch cannot inherit them.
  bool moved = IsMove;
  IsMove = false;
  if (!spawn) return;
  spawn->StopDrag();
  // Input may have closed during the drag; the piece then glides back to rest and is not placed.
  if (!game->AcceptsInput()) {
    game->RemovePhatSang();
    spawn->MoveTo(BlockKrestalSpawn::kRest, 0.2f);
    return;
  }
  if (spawn->HaveNamCham) {
    // The pair is checked again where the magnet is let go: a magnet that would merge nothing glides back
    // and stays in hand.
    bool pair = moved && spawn->GetValidatedNamCham();
    LastCheckMerge = pair;
    if (pair) {
      game->UseMergeByNamCham();
      game->RemovePhatSang();
      spawn->CreateSpawn();
      spawn->transform()->SetPosition(BlockKrestalSpawn::kRest);
    } else {
      spawn->MoveTo(BlockKrestalSpawn::kRest, 0.2f);
    }
    game->FocusNamCham(false);
    return;
  }
  if (moved) {
    spawn->AddToBoard();
    game->RemovePhatSang();
  } else if (Time::time() - timeTouch < kTapSeconds) {
    // With no drag, a release after 0.15 seconds turns the piece, while one after 0.3 seconds goes
    // to the last branch and places it.
    spawn->Rotate();
    spawn->transform()->SetPosition(BlockKrestalSpawn::kRest);
  } else {
    spawn->AddToBoard();
    game->RemovePhatSang();
  }
}

}  // namespace twelve::dicemerge
