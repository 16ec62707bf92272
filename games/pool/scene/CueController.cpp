// Touches become table points through the main camera and the table's turned root.
#include "games/pool/scene/CueController.h"

#include "games/pool/scene/PoolTable.h"
#include "platform/gfx/Camera.h"

namespace twelve::pool {
namespace {

CVector3 TablePoint(PoolTable* table, Vec2 screen) {
  Camera* cam = Camera::main();
  Vec3 world = cam ? cam->ScreenToWorldPoint(Vec3(screen.x, screen.y, 10)) : Vec3(screen.x, screen.y, 0);
  return table->WorldToTable(world);
}

}  // namespace

void CueController::OnPointerDown(PointerEventData& e) {
  if (!Table || down_) return;
  e.useDragThreshold = false;  // the cue follows from the first movement
  down_ = true;
  pointer_ = e.pointerId;
  CVector3 p = TablePoint(Table.get(), e.position);
  Table->Pool().TapToAim(p);
  Table->Game().CuePointerDown(p);
}

void CueController::OnDrag(PointerEventData& e) {
  if (!Table || !down_ || e.pointerId != pointer_) return;
  Table->Game().CueDrag(TablePoint(Table.get(), e.position));
}

void CueController::OnPointerUp(PointerEventData& e) {
  if (!Table || !down_ || e.pointerId != pointer_) return;
  down_ = false;
  Table->Game().CuePointerUp(TablePoint(Table.get(), e.position));
}

}  // namespace twelve::pool
