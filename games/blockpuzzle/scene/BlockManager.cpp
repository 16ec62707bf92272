/*
 * Keeps one record per cell image and answers questions about the board from that list: which
 * record sits at a position, which cell lies under a point, what the rules see. Start builds the
 * records from ListBlock, either empty or from the keeper's resumed board, and ReInitializeBlocks
 * rebuilds them empty. A keeper is optional; without one the board still builds, empty. Pointers
 * handed out by Cell and CellOf die when either build clears the list.
 */
#include "games/blockpuzzle/scene/BlockManager.h"

#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace twelve::blockpuzzle {

Ref<BlockManager> BlockManager::instance;

void BlockManager::Awake() {
  // A second board does not take over while the first lives; one being destroyed gives way to its
  // successor.
  if (!instance || instance->IsDestroyPending()) instance = this;
}

void BlockManager::Start() { InitializeBlocks(); }

SpritePtr BlockManager::SpriteFor(int id) const {
  return id >= 0 && id < static_cast<int>(ListSprite.size()) ? ListSprite[static_cast<size_t>(id)] : nullptr;
}

void BlockManager::InitializeBlocks() {
  GameDataManager* keeper = GameDataManager::instance.get();
  const bool resume = keeper && keeper->PlayFromLastStatus;
  BlockList.clear();
  // Columns stop at the stride: at row x 10 + column, column 10 of row 0 would land on column 0 of
  // row 1.
  const int rows = TotalRows, columns = std::min(TotalColumns, kListStride);
  int counter = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c, ++counter) {
      const size_t index = static_cast<size_t>(ListIndex(r, c));
      Image* image = index < ListBlock.size() ? ListBlock[index].get() : nullptr;
      if (!image) continue;
      image->color = blockColor;
      BlockData data{counter, r, c, false, image, image->sprite};
      if (resume) {
        // The keeper has checked the document: every id is in range.
        const int id = keeper->ResumedBoard().SpriteAt(r, c);
        // An id outside ListSprite leaves the record unfilled, with the empty tint already set
        // above.
        if (SpritePtr s = SpriteFor(id)) {
          image->sprite = s;
          image->color = Color::White();
          data.currentSprite = s;
          data.isFilled = true;
          data.spriteId = id;
        }
      } else if (keeper) {
        keeper->createBlockElement(r, c, kEmptySprite);
      }
      BlockList.push_back(std::move(data));
    }
  if (keeper) {
    if (resume) {
      if (GameBlockPuzzle* game = GameBlockPuzzle::instance.get()) {
        game->Score = keeper->ResumedScore();
        game->ShowScoreText(game->Score);
      }
    } else {
      // Read after the loop, once each empty cell has been handed to the keeper.
      keeper->currentMoveData = keeper->StoredText();
    }
    // Cleared so that a later call builds an empty board instead of resuming again.
    keeper->PlayFromLastStatus = false;
  }
}

void BlockManager::ReInitializeBlocks() {
  GameDataManager* keeper = GameDataManager::instance.get();
  BlockList.clear();
  int n = 0;
  for (int r = 0; r < TotalRows; ++r)
    for (int c = 0; c < TotalColumns; ++c) {
      // Looks cells up by child name, not through ListBlock, so the images must stay children of
      // this object under the names CellName gives.
      Transform* t = transform()->Find(CellName(r, c));
      Image* image = t ? t->gameObject()->GetComponent<Image>() : nullptr;
      if (!image) continue;
      BlockList.push_back(BlockData{n++, r, c, false, image, image->sprite});
      image->color = blockColor;
      if (keeper) keeper->createBlockElement(r, c, kEmptySprite);
    }
  if (keeper) SavedGameDocument::RemoveAllBombs(keeper->GameDoc);
}

BlockData* BlockManager::Cell(int row, int column) {
  for (BlockData& d : BlockList)
    if (d.rowId == row && d.columnId == column) return &d;
  return nullptr;
}

BlockData* BlockManager::CellOf(const GameObject* go) {
  if (!go) return nullptr;
  std::optional<CellPos> p = ParseCellName(go->name);
  return p ? Cell(*p) : nullptr;
}

GameObject* BlockManager::CellUnder(Vec2 world) const {
  for (const BlockData& d : BlockList) {
    Image* image = d.block.get();
    if (!image || !d.colliderEnabled || !image->gameObject()->activeInHierarchy()) continue;
    if (UI::RectOf(image)->ContainsWorldPoint(world)) return image->gameObject();
  }
  return nullptr;
}

Board BlockManager::Model() const {
  Board b(TotalRows, TotalColumns);
  // A position without a cell cannot take a piece: it counts as filled (the scene builds every cell).
  for (int r = 0; r < b.Rows(); ++r)
    for (int c = 0; c < b.Columns(); ++c) b.Fill(r, c, 0);
  // A filled record with a negative id is written as 0, which keeps it filled in the model.
  for (const BlockData& d : BlockList) b.Fill(d.rowId, d.columnId, d.isFilled ? std::max(d.spriteId, 0) : kEmptySprite);
  return b;
}

}  // namespace twelve::blockpuzzle
