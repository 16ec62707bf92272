// The block puzzle's controller: the start of a game, picking a piece from the tray, dragging it over
// the board with its preview, placing it, clearing full lines and scoring, the fit check after every
// move with its single-fit hint, the game over and the result popup, the two-step tutorial, the pause,
// the buttons, and the bomb power with its diamond gauge.
#pragma once

#include <string>
#include <vector>

#include "games/blockpuzzle/rules/GameMode.h"
#include "games/blockpuzzle/rules/Lines.h"
#include "games/blockpuzzle/scene/BlockManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"
#include "platform/tween/Motion.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {
class Image;
class Text;
namespace common { class BurstEffect; }
}  // namespace twelve

namespace twelve::blockpuzzle {

class BlockInBlockPuzzle;
class ResultBlockPuzzle;

class GameBlockPuzzle : public Component,
                        public IPointerDownHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
 public:
  static Ref<GameBlockPuzzle> instance;
  static GameMode GamePlayMode;
  static int totalDiamond;  // the bomb gauge, 0 to 10; kept for the run

  static constexpr float BLOCK_SCALE = 0.5f;
  static constexpr float kHeldCellScale = 0.8f;
  static constexpr float kRestCellScale = 0.95f;
  static constexpr float kLift = 1.3f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr int kHapticMilliseconds = 15;
  static constexpr int kMaxDiamonds = 10;
  static constexpr float kClearStagger = 0.05f;
  static constexpr float kClearStep = 0.01f;
  static constexpr float kGreyStep = 0.02f;

  Ref<Text> txtScore, txtScoreAdd, txtBestScore;
  Ref<GameObject> sampleBlock;  // the clearing copies' template; its parent is their layer
  bool blockSelected = false;
  Ref<GameObject> SelectedObject;
  Ref<GameObject> LastCheckedBlock;
  Color blockColor, blockColorFill, blockColorHint;
  std::vector<Ref<Image>> hintColorBlocks;
  std::vector<std::vector<CellPos>> BlocksHint;
  int Score = 0;
  int BestScore = 0;
  Ref<GameObject> addDiamond;
  int TotalMoves = 0;
  SpritePtr dynamiteImage, blockImage, BlockHint;
  SpritePtr greyBlock;  // what a filled cell turns to as the game-over grey-out reaches it
  Ref<GameObject> btnUndo;  // the bomb button: shown after every move, carries the gauge
  UpcomingBlockFillMode upcomingBlockFillMode = UpcomingBlockFillMode::AddNewOnAllEmpty;
  bool isEffectDiamond = false, isBomb = false;
  float timeDia = 0, timeBomb = 0;
  bool IsEndGame = false;
  int Tutorial = 0;
  Ref<GameObject> HandTutorial;
  std::vector<Ref<GameObject>> ListTutorial;
  Ref<GameObject> ObjectTutorial;
  Ref<GameObject> NextBlockContrainer;
  Ref<GameObject> PopupPause;
  bool IsPause = false;
  Ref<ResultBlockPuzzle> PopupResult;
  Ref<common::BurstEffect> ParticleResult;
  Ref<common::BurstEffect> explosionEffect;  // the bomb's blast
  bool IsRate = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void DeclareOperations(OperationTable& ops) override;

  Routine PlayReady();

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  // The fit test of the piece under test (the held one, or the fit check's) with its anchor on `cell`.
  bool CheckForEmptyBlocks(GameObject* cell, bool CheckTutorial);
  Routine PlaceObject(GameObject* cell);
  void SetBoardTutorial();
  void Haptic();

  // Lines and score.
  Routine CheckForRowColumn(int ObjectCount, Vec3 Position);
  Routine UpdateScore(int ScoreToUpdate, int Count, Vec3 Position, bool IsUpdateText);
  void SaveBoardData();
  void ShowScoreText(int value);

  // Preview, fit check, game over.
  void CheckForHintBlocks(GameObject* cell);
  void ResetBlockColor();
  void ResetBlocksHint();
  void CheckForRestObjectPlacing();
  Routine LoadGameOver();
  void ShowPopupResult();

  // Buttons.
  void OnButtonBack();
  void OnButtonSetting();
  void OnButtonPause();
  void OnButtonResume();
  void OnButtonReset();
  void OnButtonHome();
  void OnButtonPauseHome();
  void OnButtonBomb();
  void Show();
  void Hide();

  // The bomb power and its gauge.
  void UseBomb();
  void BonusDiamond();
  void HidePopup();
  void ClearBombs() {}
  void ShowDiamondCount();

  BlockInBlockPuzzle* HeldPiece() const;

 private:
  Routine UseBombRoutine();
  Routine DiamondEffect(int amount, Vec3 position);
  Routine CountUp(int gain, int oldScore);
  Routine SlideOut(GameObject* popup);
  void SendBack(BlockInBlockPuzzle* piece);
  void MoveHeld(Vec2 screen, bool lift);
  void HitTestStep(bool fromDragStart);
  GameObject* CellUnderAnchor() const;
  void PaintSingleFit(const PieceShape& shape, CellPos anchor);
  void ClearGreyOut();
  static const std::vector<CellOffset>& OffsetsOf(const BlockInBlockPuzzle* piece);
  void Tint(GameObject* piece, Color c);

  BlockManager* Board() const { return BlockManager::instance.get(); }
  Ref<BlockInBlockPuzzle> pieceUnderTest_;  // the fit check's piece, when it is not the held one
  Motion handMotion_, gainMove_, gainFade_;
  RoutineHandle countUp_;
  RoutineHandle gameOver_;
};

}  // namespace twelve::blockpuzzle
