// The board component: one record a cell over the scene's cell images, built empty or from the saved
// game when the scene starts, and rebuilt empty for a new game.
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/Board.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class Image;
}

namespace twelve::blockpuzzle {

struct BlockData {
  int blockId = 0;  // running number of the cell; nothing reads it
  int rowId = 0;
  int columnId = 0;
  bool isFilled = false;
  Ref<Image> block;          // the cell's image (the scene's)
  SpritePtr currentSprite;   // what the cell shows at rest
  int spriteId = kEmptySprite;  // the colour a filled cell keeps in the saved game
  bool colliderEnabled = true;  // the help mode lets only its target line take a piece
};

class BlockManager : public Component {
 public:
  static Ref<BlockManager> instance;

  int TotalRows = 8;
  int TotalColumns = 8;
  std::vector<BlockData> BlockList;
  Color blockColor;                 // the tint of an empty cell when the board is built
  std::vector<SpritePtr> ListSprite;  // the piece colours; a saved cell's sprite id indexes it
  std::vector<Ref<Image>> ListBlock;  // the cells, row x 10 + column

  // The keeper decides what to resume before the board builds itself, and the controller starts after.
  int ExecutionOrder() const override { return -10; }
  void Awake() override;
  void Start() override;

  void InitializeBlocks();
  void ReInitializeBlocks();

  // The first record at that position; null when the cell does not exist.
  BlockData* Cell(int row, int column);
  BlockData* Cell(CellPos p) { return Cell(p.row, p.column); }
  // The record of a cell object, read from its name; null for any other object.
  BlockData* CellOf(const GameObject* go);
  // The cell object under a world point whose collider takes pieces, as the drag's hit test finds it.
  GameObject* CellUnder(Vec2 world) const;
  // The board as the rules see it.
  Board Model() const;
  // Sprite id → sprite, null outside the list.
  SpritePtr SpriteFor(int id) const;
};

}  // namespace twelve::blockpuzzle
