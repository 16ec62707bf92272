// The tray of three slots: puts back a resumed game's pieces, deals three weighted pieces whenever all
// three slots are empty (one single cell into the middle while the tutorial runs), writes the tray's
// names into the saved document, and starts a new game.
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/PieceCatalog.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve::blockpuzzle {

class BlockInBlockPuzzle;

class BlockTrayManager : public Component {
 public:
  static Ref<BlockTrayManager> instance;
  static constexpr float BLOCK_SCALE = 0.5f;
  static constexpr float kDealtCellScale = 0.95f;
  static constexpr float kResetDealDelay = 0.5f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kSlotX = 220, kSlideFrom = 420, kMiddleFrom = -200;

  Ref<GameObject> blockContainer;  // children 0, 1, 2: the left, middle and right slot
  // The piece templates by category, and every template in one list for the lookup by name.
  std::vector<std::vector<Prefab>> blockList;
  std::vector<Prefab> BlockListTransform;
  const PieceCatalog* catalog = &PieceCatalog::Default();
  std::vector<int> ProbabilityPool;
  float blockTransitionTime = 0.5f;

  void Awake() override;
  void DeclareOperations(OperationTable& ops) override;

  void startGame();
  void OnPlacingBlock();
  void ResetGame();
  Routine UpdateBlocksInCurrentMoveData();

  GameObject* Slot(int k) const;
  // The slot's piece: its first child that is not being destroyed.
  BlockInBlockPuzzle* PieceIn(int k) const;
  // The live pieces in slot order.
  std::vector<BlockInBlockPuzzle*> Pieces() const;

 private:
  GameObject* PutInSlot(const Prefab& prefab, int k);
  void Dealt(GameObject* piece);
  const Prefab* TemplateNamed(const std::string& storedName) const;
  void WriteNames();
  bool resetDealPending_ = false;
};

}  // namespace twelve::blockpuzzle
