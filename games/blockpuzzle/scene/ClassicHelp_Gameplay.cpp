/*
 * Runs the guide as a chain of timed calls. Start lights the row and sends the hand off;
 * OnRowComplete switches the phase, and a second later ResetBlockContainer relights the board and
 * supplies the column's piece; OnColumnComplete leads to helpComplete, which hands the board back.
 * The phase is held in two places: ChangeBlockColor reads helpMode, while HandAnimation looks at
 * whether txt-help1 is showing. Both must have switched before either of those runs again.
 */
#include "games/blockpuzzle/scene/ClassicHelp_Gameplay.h"

#include "games/blockpuzzle/scene/BlockManager.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"

namespace twelve::blockpuzzle {

void ClassicHelp_Gameplay::DeclareOperations(OperationTable& ops) {
  // Each name here must match the string used with Invoke, InvokeRepeating or CancelInvoke below.
  ops.Add("ChangeBlockColor", &ClassicHelp_Gameplay::ChangeBlockColor);
  ops.Add("HandAnimation", &ClassicHelp_Gameplay::HandAnimation);
  ops.Add("RepeatHandAnimation", &ClassicHelp_Gameplay::RepeatHandAnimation);
  ops.Add("ResetBlockContainer", &ClassicHelp_Gameplay::ResetBlockContainer);
  ops.Add("PlaceObject", &ClassicHelp_Gameplay::PlaceObject);
  ops.Add("helpComplete", &ClassicHelp_Gameplay::helpComplete);
}

GameObject* ClassicHelp_Gameplay::Find(const std::string& path) const {
  Transform* t = transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void ClassicHelp_Gameplay::ShowText(const char* name, bool on) {
  if (!HelpContent) return;
  if (Transform* t = HelpContent->transform()->Find(name)) t->gameObject()->SetActive(on);
}

void ClassicHelp_Gameplay::Start() {
  // Has to come before the first ShowText, which does nothing while HelpContent is unset.
  HelpContent = Find("GamePlay-Content/Content");
  if (BlockTrayManager* tray = BlockTrayManager::instance.get()) blockContainer = tray->blockContainer;
  helpMode = "Horizontal";
  Invoke("ChangeBlockColor", 0.1f);
  ShowText("txt-help1", true);
  handImage = Find("GamePlay-Content/img-hand");
  Invoke("HandAnimation", 1);
}

void ClassicHelp_Gameplay::ChangeBlockColor() {
  BlockManager* board = BlockManager::instance.get();
  if (!board) return;
  const bool rows = helpMode == "Horizontal";
  for (BlockData& d : board->BlockList) {
    // Any helpMode other than "Horizontal" counts as the column phase.
    const bool lit = rows ? d.rowId == kTargetLine : d.columnId == kTargetLine;
    if (d.block) d.block->color = lit ? kLit : kDim;
    d.colliderEnabled = lit;
  }
  if (!rows)
    if (GameObject* frame = Find("GamePlay-Content/img-rect")) frame->transform()->SetLocalRotation(90);
}

void ClassicHelp_Gameplay::StartHandMove(float delay) {
  GameObject* hand = handImage.get();
  if (!hand) return;
  // Going back to the piece first makes each run start from the same point, wherever the last one
  // was stopped.
  hand->transform()->SetPosition(blockPosition);
  handMove_.Stop();
  handMove_ = Motions::Move(hand->transform(), Vec3{targetPosition.x, targetPosition.y, blockPosition.z}, 2.5f)
                  .After(delay)
                  .Eased(EaseKind::Linear);
}

void ClassicHelp_Gameplay::HandAnimation() {
  bool rowPhase = false;
  if (HelpContent)
    if (Transform* t = HelpContent->transform()->Find("txt-help1")) rowPhase = t->gameObject()->activeSelf();
  // The row phase points from the left slot to row 2, column 1; the column phase from the right
  // slot to row 1, column 2.
  const int row = rowPhase ? kTargetLine : 1, column = rowPhase ? 1 : kTargetLine, slot = rowPhase ? 0 : 2;
  BlockManager* board = BlockManager::instance.get();
  BlockTrayManager* tray = BlockTrayManager::instance.get();
  BlockData* target = board ? board->Cell(row, column) : nullptr;
  BlockInBlockPuzzle* piece = tray ? tray->PieceIn(slot) : nullptr;
  // If the cell or the piece is missing, the position from the earlier call stays in use.
  if (target && target->block) {
    Vec3 p = target->block->transform()->position();
    targetPosition = {p.x, p.y, 0};
  }
  if (piece) {
    Vec3 p = piece->transform()->position();
    blockPosition = {p.x, p.y, 0};
  }
  if (GameObject* hand = handImage.get()) hand->SetActive(true);
  StartHandMove(1);
  // The column phase calls this method again, and the row phase's timer would otherwise keep
  // running beside the new one.
  CancelInvoke("RepeatHandAnimation");
  // The first move ends after 1 + 2.5 = 3.5 seconds, before the first repeat at 4.5. A repeat
  // takes 0.5 + 2.5 = 3 seconds and so fits into its interval of 4.
  InvokeRepeating("RepeatHandAnimation", 4.5f, 4);
}

void ClassicHelp_Gameplay::RepeatHandAnimation() { StartHandMove(0.5f); }

void ClassicHelp_Gameplay::StophandAnimation() {
  GameObject* hand = handImage.get();
  // OnDrag calls this on each drag event, so only the first one has work to do.
  // RepeatHandAnimation does not show the hand again; HandAnimation does.
  if (hand && hand->activeSelf()) {
    handMove_.Stop();
    hand->SetActive(false);
  }
}

void ClassicHelp_Gameplay::OnRowComplete() {
  // Hiding this text is also what turns HandAnimation to the column phase.
  ShowText("txt-help1", false);
  ShowText("txt-help3", true);
  ShowText("txt-help2", true);
  helpMode = "Verticle";
  Invoke("ResetBlockContainer", 1);
}

void ClassicHelp_Gameplay::ResetBlockContainer() {
  ChangeBlockColor();
  if (BlockTrayManager* tray = BlockTrayManager::instance.get()) {
    // The old pieces are only marked for destruction here, and PieceIn passes over them, so
    // HandAnimation finds the new piece in the right slot.
    for (int k = 0; k < 3; ++k)
      if (BlockInBlockPuzzle* p = tray->PieceIn(k)) Destroy(p->gameObject());
    // The column phase needs a piece in the right slot, and the tray does not deal while the help runs.
    if (!tray->blockList.empty() && !tray->blockList[0].empty()) {
      GameObject* slot = tray->Slot(2);
      if (slot) {
        GameObject* piece = GameObject::Instantiate(tray->blockList[0][0], slot);
        piece->transform()->localScale = {BlockTrayManager::BLOCK_SCALE, BlockTrayManager::BLOCK_SCALE, 1};
      }
    }
  }
  Invoke("PlaceObject", 0.2f);
  ShowText("txt-help3", false);
  ShowText("txt-help2", false);
  ShowText("txt-help4", true);
  Invoke("HandAnimation", 1);
}

void ClassicHelp_Gameplay::OnColumnComplete() {
  ShowText("txt-help4", false);
  ShowText("txt-help5", true);
  if (GameObject* frame = Find("GamePlay-Content/img-rect")) frame->SetActive(false);
  Invoke("helpComplete", 1);
}

void ClassicHelp_Gameplay::helpComplete() {
  // From here on GameBlockPuzzle::PlaceObject lets the tray deal again after a placement.
  if (GameDataManager* keeper = GameDataManager::instance.get()) keeper->isHelpRunning = 0;
  // Normal play takes pieces anywhere again.
  if (BlockManager* board = BlockManager::instance.get())
    for (BlockData& d : board->BlockList) d.colliderEnabled = true;
}

}  // namespace twelve::blockpuzzle
