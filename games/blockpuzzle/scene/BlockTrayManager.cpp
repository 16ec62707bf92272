/*
 * Keeps three things in step: the slot objects, the pieces hanging in them and the tray names in
 * the saved document. startGame first rebuilds the tray from the stored names and goes on to a
 * deal only if nothing came back. OnPlacingBlock is the deal, which GameBlockPuzzle also calls
 * after a placement, and it ends by writing the names. ResetGame empties board, tray and score but
 * leaves the deal to a delayed OnPlacingBlock; resetDealPending_ tells startGame to hold off until
 * then.
 */
#include "games/blockpuzzle/scene/BlockTrayManager.h"

#include "games/blockpuzzle/rules/Tutorial.h"

#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/BlockManager.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "games/common/scene/PlatformRandom.h"
#include "platform/core/Log.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"

namespace twelve::blockpuzzle {

Ref<BlockTrayManager> BlockTrayManager::instance;

void BlockTrayManager::Awake() {
  // A second manager takes over only when the current one is gone or on its way out, so callers
  // keep one tray.
  if (!instance || instance->IsDestroyPending()) instance = this;
}

void BlockTrayManager::DeclareOperations(OperationTable& ops) {
  // The string must stay equal to the one ResetGame gives to Invoke and CancelInvoke.
  ops.Add("OnPlacingBlock", &BlockTrayManager::OnPlacingBlock);
}

GameObject* BlockTrayManager::Slot(int k) const {
  GameObject* tray = blockContainer.get();
  if (!tray || k < 0 || k >= tray->transform()->childCount()) return nullptr;
  return tray->transform()->GetChild(k)->gameObject();
}

BlockInBlockPuzzle* BlockTrayManager::PieceIn(int k) const {
  GameObject* slot = Slot(k);
  if (!slot) return nullptr;
  // A piece just placed is destroyed at the end of the frame; it no longer holds its slot.
  for (int i = 0; i < slot->transform()->childCount(); ++i) {
    GameObject* child = slot->transform()->GetChild(i)->gameObject();
    if (child->IsDestroyPending()) continue;
    // The first live child decides: if it lacks the component the result is null, and later
    // children are not looked at.
    return child->GetComponent<BlockInBlockPuzzle>();
  }
  return nullptr;
}

std::vector<BlockInBlockPuzzle*> BlockTrayManager::Pieces() const {
  // Empty slots are skipped, so an index into this list is not a slot number.
  std::vector<BlockInBlockPuzzle*> out;
  for (int k = 0; k < SavedGameDocument::kSlots; ++k)
    if (BlockInBlockPuzzle* p = PieceIn(k)) out.push_back(p);
  return out;
}

GameObject* BlockTrayManager::PutInSlot(const Prefab& prefab, int k) {
  GameObject* slot = Slot(k);
  if (!slot || !prefab) return nullptr;
  GameObject* piece = GameObject::Instantiate(prefab, slot);
  piece->transform()->localPosition = {0, 0, 0};
  piece->transform()->localScale = {BLOCK_SCALE, BLOCK_SCALE, 1};
  piece->SetActive(true);
  return piece;
}

// Accepts null so that PutInSlot's result can be passed straight in. Pieces restored by startGame
// do not come through here.
void BlockTrayManager::Dealt(GameObject* piece) {
  if (!piece) return;
  for (Image* img : piece->GetComponentsInChildren<Image>(true))
    img->transform()->localScale = {kDealtCellScale, kDealtCellScale, kDealtCellScale};
  // The piece root carries no image of its own here, so its scale stays the tray's.
  piece->transform()->localScale = {BLOCK_SCALE, BLOCK_SCALE, 1};
}

const Prefab* BlockTrayManager::TemplateNamed(const std::string& storedName) const {
  // WriteNames stores the name of an instantiated object while the list holds template names, so
  // the stored name is stripped before comparing. The returned pointer reaches into
  // BlockListTransform and is good only while that vector is unchanged.
  const std::string wanted = StripClone(storedName);
  if (wanted.empty()) return nullptr;
  for (const Prefab& p : BlockListTransform)
    if (p.name == wanted) return &p;
  return nullptr;
}

void BlockTrayManager::startGame() {
  GameDataManager* keeper = GameDataManager::instance.get();
  int restored = 0;
  for (int k = 0; k < SavedGameDocument::kSlots && keeper; ++k) {
    const std::string stored = SavedGameDocument::TrayName(keeper->GameDoc, k);
    if (const Prefab* p = TemplateNamed(stored)) {
      if (PutInSlot(*p, k)) ++restored;
    } else if (!stored.empty()) {
      Log::Warning("Block puzzle: the saved tray names an unknown piece \"" + stored + "\"; slot " +
                   std::to_string(k) + " stays empty");
    }
  }
  // One restored piece is enough to skip the deal, since a game may be left with one or two slots
  // already used. The fit check runs because the restored pieces may have no place left on the
  // board.
  if (restored > 0) {
    if (GameBlockPuzzle* game = GameBlockPuzzle::instance.get()) game->CheckForRestObjectPlacing();
    return;
  }
  // A new game's tray comes from the reset's delayed deal, so it stays empty for that moment.
  if (resetDealPending_) return;
  OnPlacingBlock();
  StartCoroutine(UpdateBlocksInCurrentMoveData());
}

void BlockTrayManager::OnPlacingBlock() {
  // Cleared before the tutorial's early return, so each path through the deal ends the waiting
  // state.
  resetDealPending_ = false;
  GameBlockPuzzle* game = GameBlockPuzzle::instance.get();
  GameDataManager* keeper = GameDataManager::instance.get();
  common::PlatformRandom random;
  if (game && TutorialRunning(game->Tutorial)) {
    if (!catalog->Category(0).empty() && !blockList.empty() && !blockList[0].empty()) {
      const PieceRef ref = catalog->DrawTutorial(random);
      // The remainder keeps the drawn index inside the template list: index 5 with three templates
      // gives 2. The return below skips WriteNames, so the tutorial piece is not written to the
      // document here.
      Dealt(PutInSlot(blockList[0][static_cast<size_t>(ref.index) % blockList[0].size()], 1));
    }
    return;
  }
  // Counted once, before dealing: n stays 0 after the slots are filled, which is what lets the
  // slide below run for a fresh deal.
  int n = 0;
  for (int k = 0; k < SavedGameDocument::kSlots; ++k)
    if (PieceIn(k)) ++n;
  const bool fillOnEmpty = !game || game->upcomingBlockFillMode == UpcomingBlockFillMode::AddNewOnAllEmpty;
  if (n == 0 && fillOnEmpty) {
    for (int k = 0; k < SavedGameDocument::kSlots; ++k) {
      const Prefab* chosen = nullptr;
      // Replaying the last status takes the stored names instead of a draw, and the first template
      // stands in for a name that matches none.
      if (keeper && keeper->PlayFromLastStatus) {
        chosen = TemplateNamed(SavedGameDocument::TrayName(keeper->GameDoc, k));
        if (!chosen && !BlockListTransform.empty()) chosen = &BlockListTransform.front();
      } else {
        const PieceRef ref = catalog->Draw(random);
        // The catalog and the template lists are separate, so a drawn piece without a template
        // leaves its slot empty.
        if (ref.category < static_cast<int>(blockList.size()) && ref.index < static_cast<int>(blockList[ref.category].size()))
          chosen = &blockList[static_cast<size_t>(ref.category)][static_cast<size_t>(ref.index)];
      }
      if (chosen) Dealt(PutInSlot(*chosen, k));
    }
  }
  if (n == 0) {
    // The slots themselves move and carry their pieces along: the left from x -420 to -220, the
    // right from 420 to 220, the middle from y -200 to 0.
    struct Slide {
      int k;
      Vec2 from;
      TweenAxis axis;
      float to;
    } slides[] = {{0, {-kSlideFrom, 0}, TweenAxis::X, -kSlotX}, {1, {0, kMiddleFrom}, TweenAxis::Y, 0},
                  {2, {kSlideFrom, 0}, TweenAxis::X, kSlotX}};
    for (const Slide& s : slides) {
      GameObject* slot = Slot(s.k);
      if (!slot) continue;
      RectTransform* rt = UI::RectOf(slot);
      // A slide still running from an earlier deal would fight the new one over the position.
      Motions::StopAll(slot);
      rt->anchoredPosition = s.from;
      Motions::MoveLocal(slot->transform(), s.axis, s.to, kSlideSeconds).Eased(EaseKind::OutBack);
    }
  }
  WriteNames();
}

void BlockTrayManager::WriteNames() {
  GameDataManager* keeper = GameDataManager::instance.get();
  if (!keeper || !keeper->GameDoc.Root()) return;
  for (int k = 0; k < SavedGameDocument::kSlots; ++k) {
    BlockInBlockPuzzle* p = PieceIn(k);
    // Empty slots are written too, so the name of a piece already placed does not come back on
    // resume.
    SavedGameDocument::SetTrayName(keeper->GameDoc, k, p ? p->gameObject()->name : "");
  }
}

void BlockTrayManager::ResetGame() {
  ShellHooks::SendGameStart("Play_BlockPuzzle");
  ProbabilityPool.clear();
  if (GameDataManager* keeper = GameDataManager::instance.get()) keeper->CreateGameDoc();
  if (BlockManager* board = BlockManager::instance.get()) board->ReInitializeBlocks();
  // These pieces last until the end of the frame, but PieceIn already skips them, so the later
  // deal counts an empty tray.
  for (int k = 0; k < SavedGameDocument::kSlots; ++k)
    if (BlockInBlockPuzzle* p = PieceIn(k)) Destroy(p->gameObject());
  if (GameBlockPuzzle* game = GameBlockPuzzle::instance.get()) {
    game->ShowScoreText(0);
    game->Score = 0;
    game->TotalMoves = 0;
    game->ClearBombs();
  }
  resetDealPending_ = true;
  // Two quick resets must lead to one deal, so the earlier timer is dropped before a new one
  // starts.
  CancelInvoke("OnPlacingBlock");
  Invoke("OnPlacingBlock", kResetDealDelay);
}

// Patches the tray names into the move snapshot, which is kept as text: parse, set the three
// names, store it as text again. The keeper is looked up after the wait because it may have
// changed during that second.
Routine BlockTrayManager::UpdateBlocksInCurrentMoveData() {
  co_await WaitForSeconds(1);
  GameDataManager* keeper = GameDataManager::instance.get();
  if (!keeper || keeper->currentMoveData.empty()) co_return;
  XmlDocument snapshot;
  if (!snapshot.Parse(keeper->currentMoveData, "move snapshot")) co_return;
  for (int k = 0; k < SavedGameDocument::kSlots; ++k) {
    BlockInBlockPuzzle* p = PieceIn(k);
    SavedGameDocument::SetTrayName(snapshot, k, p ? p->gameObject()->name : "");
  }
  keeper->currentMoveData = SavedGameDocument::StoredText(snapshot);
}

}  // namespace twelve::blockpuzzle
