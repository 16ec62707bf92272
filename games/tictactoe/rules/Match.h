// The rules state of one tic-tac-toe match as the board controller drives it: turns, the human's and the
// computer's moves, the end of the match, the move timer of timed campaign levels and undo. The scene
// animates what each call reports; waits (the computer's 0.5 s) are the scene's.
#pragma once

#include <optional>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tictactoe/rules/Board.h"
#include "games/tictactoe/rules/BoardConfig.h"
#include "games/tictactoe/rules/Campaign.h"
#include "games/tictactoe/rules/CellGrid.h"
#include "games/tictactoe/rules/Point.h"
#include "games/tictactoe/rules/WinRule.h"

namespace twelve::tictactoe {

// What a move did.
struct MoveReport {
  bool accepted = false;  // false: the move was ignored and nothing changed
  bool haptic = false;    // a touch on an empty cell while input is open pulses, even when ignored
  Point point;
  int mark = 0;
  int badges = 0;  // the side whose turn badges to show now (1 O, 2 X), 0 none
  std::optional<GameEnd> end;
  bool computerAnswers = false;  // start the computer's answer (after its wait)
};

// What ShowBoard's turn step decided.
struct Opening {
  int Turn = 1;                // side to move
  bool computerOpens = false;  // start the computer's opening (after its wait)
};

// What an undo took back.
struct UndoReport {
  std::vector<Point> cleared;  // cells to empty, latest first
  int badges = 0;              // 0: badges unchanged
  bool computerOpens = false;
};

class Match {
 public:
  static constexpr float kTimerStart = 5;      // at a timed level's start and after a forced move
  static constexpr float kTimerAfterTurn = 6;  // each time O's turn comes on a timed level

  Match();

  // Settings for the next ShowBoard.
  void SetBoard(const BoardSetup& setup) { setup_ = setup; }
  void SetIsCom(bool isCom) { IsCom_ = isCom; }
  void SetCampaign(bool isCampain, int levelCampain) {
    IsCampain_ = isCampain;
    levelCampain_ = levelCampain;
  }
  void SetTurnGame(int turnGame) { TurnGame_ = turnGame; }

  // A free game from a menu page: board by the page rule, not a campaign level.
  void SetUpFreeGame(int page, bool isCom);
  // The campaign's current level against the computer, the human beginning. Returns the difficulty to set
  // as the chosen mode.
  int SetUpCampaignLevel(const Campaign& campaign);

  // Starts a match from the settings: empties the board, flips the opening side.
  Opening ShowBoard();

  // A touch released on a cell (human input; on a campaign level it also starts the timer).
  MoveReport HumanRelease(Point cell);
  // The side to move plays the cell (the cell's touch handler; the timer's forced move comes here too).
  MoveReport onButtonTouched(Point cell);
  // The computer's first move on an empty board: near the centre for win lengths 4 and 5, else a corner
  // of the top-left 3x3.
  MoveReport ComputePlay(common::RandomSource& random);
  // The computer's answer at an effective difficulty (see EffectiveDifficulty).
  MoveReport ComputerPlay(int difficulty, common::RandomSource& random);

  // The undo button may ask for its video only when a move is recorded and input is open.
  bool CanUndo() const { return !undoMove_.empty() && CanTouch_; }
  // Takes moves back (the rewarded video's reward). With no recorded move it does nothing.
  UndoReport Undo();

  // One frame of the move timer. Returns the forced move when the time ran out.
  std::optional<MoveReport> UpdateTimer(float deltaTime, common::RandomSource& random);

  // State.
  const BoardSetup& Setup() const { return setup_; }
  bool IsCom() const { return IsCom_; }
  bool IsCampain() const { return IsCampain_; }
  int LevelCampain() const { return levelCampain_; }
  int Turn() const { return Turn_; }
  int TurnGame() const { return TurnGame_; }
  bool CanTouch() const { return CanTouch_; }
  int toWin() const { return toWin_; }
  int Result() const { return Result_; }  // 0 while playing, then 1, 2 or -1
  bool Ended() const { return Result_ != 0; }
  const CellGrid& Cells() const { return cells_; }
  const Board& BoardData() const { return BoardData_; }
  const std::vector<Point>& undoMove() const { return undoMove_; }

  bool Timed() const { return IsCampain_ && IsTimedLevel(levelCampain_); }
  float TimeCampain() const { return TimeCampain_; }
  bool firstClick() const { return firstClick_; }
  bool TimerShown() const { return timerShown_; }
  // The seconds left, truncated.
  int TimerSeconds() const { return static_cast<int>(TimeCampain_); }
  // What the timer's label reads: 5 when a timed level starts, then the seconds left as of the clock's
  // last tick, truncated. Restarting the clock when O's turn comes changes the time left, not the label,
  // so a level opens on "5" although 6 s are set, and the label catches up at the next tick.
  int TimerText() const { return timerText_; }

 private:
  // Records a mark in the cells, the board model and the move list.
  void Play(MoveReport& report, Point point, int mark);
  void placeMove(Point point, int mark);
  void ClearCell(Point point);
  // O's turn comes: on a timed level the timer shows and restarts at 6 s.
  void EffectChanceTurnO();
  // The win test on the move just played; a result ends the match and closes input.
  void Finish(MoveReport& report);

  BoardSetup setup_;
  bool IsCom_ = true;
  bool IsCampain_ = false;
  int levelCampain_ = 0;
  int TurnGame_ = 2;
  int Turn_ = 1;
  bool CanTouch_ = false;
  int toWin_ = 5;
  int Result_ = 0;
  CellGrid cells_;
  Board BoardData_;
  std::vector<Point> undoMove_;
  float TimeCampain_ = kTimerStart;
  int timerText_ = static_cast<int>(kTimerStart);
  bool firstClick_ = false;
  bool timerShown_ = false;
};

}  // namespace twelve::tictactoe
