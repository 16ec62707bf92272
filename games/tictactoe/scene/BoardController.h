// Runs one tic-tac-toe match on screen: builds the board for the chosen configuration, takes the
// player's hold-to-preview touches, lets the computer open and answer, runs the move timer of timed
// campaign levels, draws the win line with its spark, hands the outcome to the result popup, and
// takes moves back after a rewarded video. The rules state is the rules library's Match.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "games/common/scene/PlatformRandom.h"
#include "games/tictactoe/rules/Match.h"
#include "games/tictactoe/rules/WinLine.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class CanvasGroup;
class Image;
class Text;
}  // namespace twelve

namespace twelve::common {
class BurstEffect;
}  // namespace twelve::common

namespace twelve::tictactoe {

using common::BurstEffect;
class CellController;
class ResultTicTacToe;

class BoardController : public Component {
 public:
  static constexpr float kPreviewHold = 0.2f;    // a hold longer than this shows the preview mark
  static constexpr float kComputerWait = 0.5f;   // the computer's thinking pause
  static constexpr float kEndWait = 0.5f;        // from the line's end to the shell's game over
  static constexpr float kSparkSeconds = 1.2f;
  static constexpr Color kParticleX{231 / 255.0f, 56 / 255.0f, 28 / 255.0f, 1};
  static constexpr Color kParticleO{8 / 255.0f, 206 / 255.0f, 210 / 255.0f, 1};

  // Scene values.
  Ref<GameObject> ImageO, ImageX;  // preview marks, in the cells' space
  Ref<Text> TextTime;
  Ref<Text> TextTutorial;
  // Builds one cell under the board image (the cell template).
  std::function<CellController*(GameObject* parent)> CellTemplate;
  std::array<SpritePtr, kArtCount> BoardImage;
  Ref<Image> LineWinO, LineWinX;
  Ref<CanvasGroup> IconX, IconO;
  Ref<GameObject> ScaleX, ScaleO;
  Ref<Text> TextPlayer1, TextPlayer2;
  std::array<float, kArtCount> startX{}, startY{}, sizeChessBox{};
  Ref<GameObject> XienPanel;
  Ref<Image> ImageBoard;
  Ref<ResultTicTacToe> PopupResult;
  Ref<Text> TextDifficult;
  Ref<BurstEffect> FireWork;
  Ref<GameObject> MoveEffect;
  Ref<BurstEffect> EffectWin;

  // Settings for the next ShowBoard.
  int cellNumber = 11;
  int numberToWin = 5;
  int Board = 3;
  bool IsCom = true;
  bool IsCampain = false;
  int TurnGame = 2;

  // The running match's shape and the chosen difficulty (0 easy, 1 medium, 2 hard).
  static int cell, SoDong, SoCot, toWin;
  static int mode;
  // The board controller of the open tic-tac-toe scene; empty once that scene is gone.
  static Ref<BoardController> instance;
  // The cells, row first; empty handles once the board is gone.
  static std::vector<std::vector<Ref<CellController>>> chessBoard;

  // Input and match state.
  Ref<CellController> SelectCell;
  bool FirstTouch = false;
  float TimeTouch = 0;

  void ShowBoard();
  // The side to move plays a cell (a cell's touch handler).
  void PlayCell(Point cell);
  void DrawX(Point point);
  void DrawO(Point point);
  void EffectChanceTurnO();
  void EffectChanceTurnX();
  void ShowResult(int result, Point start, Point end);
  void OnButtonUndo();
  // Takes moves back: the reward of the undo video.
  void Undo();
  void OnButtonBack();

  // Tween callbacks.
  void FillLine(float amount);
  void LineDone();

  int Turn() const { return match_.Turn(); }
  bool CanTouch() const { return match_.CanTouch(); }
  int Result() const { return match_.Result(); }
  const Match& CurrentMatch() const { return match_; }
  CellController* CellAt(Point p) const;
  // Where a cell sits in the board image's space.
  LocalPosition CellPosition(Point p) const;
  // True while the computer's opening or answer is on its way.
  bool ComputerThinking() const;
  // How long the last computer move took to choose, in milliseconds.
  double LastComputerMilliseconds() const { return lastComputerMs_; }

  // The random source of the computer's picks and the timer's forced moves (tests put their own).
  void SetRandom(common::RandomSource* random) { random_ = random ? random : &ownRandom_; }

  void Awake() override;
  void Update() override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  // Shows what a move did: badges, the mark, the end or the computer's answer.
  void ApplyMove(const MoveReport& report);
  void DrawMark(Point point, int mark);
  void HidePreviews();
  void ShowTimer();
  void ClearBoard();
  void BuildCells();
  BoardLayout Layout() const;
  void StartComputePlay();
  Routine ComputePlay();
  Routine ComputerPlay();
  Routine DelayShowResult();
  int CampaignLevel() const;

  Match match_;
  common::PlatformRandom ownRandom_;  // the shared generator, so --seed steers the computer too
  common::RandomSource* random_ = &ownRandom_;
  RoutineHandle computer_;
  double lastComputerMs_ = 0;
};

}  // namespace twelve::tictactoe
