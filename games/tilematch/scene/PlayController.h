// The play stage of the tile match: starts a level, lays out the board, moves picked tiles into the
// seven-slot tray, clears triples, decides win and loss, and runs the boosters and the revive. The
// rules (TileMatch) decide; this component moves the pictures and calls the shell.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/common/scene/BaseController.h"
#include "games/common/scene/PlatformRandom.h"
#include "games/tilematch/rules/TileMatch.h"
#include "platform/gfx/Sprite.h"
#include "platform/tween/Motion.h"

namespace twelve::tilematch {

class DialogFreeGift;
class GameLayer;
class Hand;
class LevelController;
class Lose;
class TileItem;
class UiPlay;
class Win;

class PlayController : public StageController {
 public:
  static Ref<PlayController> Instance;

  static constexpr float kRePosSeconds = 0.25f;
  static constexpr float kClearDelay = 0.25f;
  static constexpr float kShrinkSeconds = 0.2f;
  static constexpr float kWinWait = 0.3f;

  Ref<LevelController> levelController;
  Ref<UiPlay> uiPlay;
  Ref<Win> win;
  Ref<Lose> lose;
  Ref<DialogFreeGift> freeGift;
  std::vector<Ref<GameLayer>> GameLayers;
  std::function<GameLayer*(GameObject*)> GoGameLayer;
  std::function<TileItem*(GameObject*)> GoGameTile;
  Ref<GameObject> GameBoard;
  Ref<GameObject> PickedBoard;
  Ref<GameObject> WinEffect;
  Ref<Hand> hand;
  Ref<GameObject> TextTut;
  Ref<GameObject> Boosters;  // the Help, Redo and Refresh buttons
  std::vector<SpritePtr> SpritesIcon;
  // The random the dealing and the shuffles draw from; the shared generator unless a test sets one.
  common::RandomSource* random = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartGame();
  void ResetGame();
  void SetLevelInfo(LevelInfo info);
  void PickTile(TileItem* tile);
  void CheckPickable();
  void RePosListPick(float delay);
  void InitTheme() {}

  // The boosters and the revive.
  void Undo();
  void Help();
  void RefreshBoard(bool CanShowGift);
  void Revive();

  GameStatus MGameStatus() const { return game_ ? game_->Status() : GameStatus::GAMEOVER; }
  const TileMatch& Game() const { return *game_; }
  TileItem* TileOf(int modelId) const;
  std::vector<TileItem*> TrayTiles() const;  // ListPickTiles, left to right
  int NumRevive() const { return game_ ? game_->NumRevive() : 0; }

 private:
  common::RandomSource& Rng();
  void SyncPositions();
  void ApplyPickable();
  void HideBuriedTiles();
  void ApplyPick(int modelId, const PickReport& report);
  void MoveTrayTo(const std::vector<int>& slots, float delay);
  void ShowHandOnTutorialTile(bool move);
  void ShowGift();
  void SaveRecord();
  Routine WinRoutine();

  std::unique_ptr<TileMatch> game_;
  std::vector<Ref<TileItem>> tiles_;  // by rules id
  common::PlatformRandom platformRandom_;
  bool settled_ = false;  // the level's entrance is over
  Motion settle_;
};

}  // namespace twelve::tilematch
