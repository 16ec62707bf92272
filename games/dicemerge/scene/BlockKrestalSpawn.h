// The piece under the board: the piece in hand (one or two dice, the magnet or the top die) and the
// preview of the next one. Deals, rotates, follows the finger, puts a released piece onto the board and
// keeps its own part of the saved game.
#pragma once

#include <array>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/dicemerge/rules/DiceBoard.h"
#include "games/dicemerge/rules/DiceDraw.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve::dicemerge {

class BlockKrestal;

class BlockKrestalSpawn : public Component {
 public:
  static constexpr float SizeDice = 0.6f;
  static constexpr Vec3 kRest{0, -4, 0};
  static constexpr Vec3 kEntry{0, -3, -2};

  std::array<Ref<BlockKrestal>, 2> Blocks;  // die 0 and die 1 of the piece in hand
  Ref<GameObject> Magnet;                   // the magnet piece
  std::array<Ref<BlockKrestal>, 2> BlocksNext;

  int Count = 0;      // dice in the piece in hand
  int NextCount = 0;  // 1: the preview is a pair; 2 or 3: a single die
  int FirstBlock = 0;
  bool HaveNamCham = false;
  int CurrentRotate = 0;
  int TangTruong = 2;  // scene data: the fall-off divisor of the draw weights, 1..100

  float TimePlus = 0, TimeMove = 0.2f;
  Vec3 ToPos;
  bool StartDrag = false, DoneMove = false;

  // The draw's source; the platform's shared generator unless a test hands in its own.
  common::RandomSource* Random = nullptr;

  void Awake() override;
  void Update() override;

  void CreateSpawn();
  void Rotate();
  void SetRotate(int r);
  void ResetDrag();
  void MoveDrag(Vec3 worldPoint);
  void StopDrag();
  std::vector<Cell> GetListValidated() const;
  void AddToBoard();
  void MoveTo(Vec3 position, float time);
  void CreateSpawnNamCham();
  void CreateSpawnDice7();
  bool GetValidatedNamCham();
  void SaveGame();
  void LoadGame();
  void ResetBlockSpawn();

  // The cell under die i of the piece, from where it is drawn now.
  Cell CellUnderDie(int i) const;
  int DieValue(int i) const;
  const DiceDraw& Draws() const { return draw_; }

 private:
  common::RandomSource& Source();
  void StoreFlag();
  void EnterDice();
  void PlaceLayout(float time);
  Vec3 LayoutOf(int die, int rotation) const;
  void SetPreview(int first, int second /* 0: one die */);
  int OneDraw(float target);

  DiceDraw draw_;
};

}  // namespace twelve::dicemerge
