// The chess screen beside the board: the two player panels with the turn highlight and their clocks,
// the two trays of captured pieces, the sideways move list in which a tap jumps back to that position,
// the result and FEN labels, the mode-dependent buttons and the buttons that open the in-game popups.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/chess/rules/ChessMatch.h"
#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace twelve

namespace twelve::chess {

class ChessGameController;
class ChessHomeController;
class PopupChosePromote;
class PopupGameOption;
class PopupMatchInfo;
class PopupMyPuzzle;
class PopupPlayCreatedPuzzle;
class PopupPuzzleOption;
class PopupPuzzleResult;
class PopupResultChess;
class PopupSavePuzzle;
class PopupSelectPuzzle;

class UIController : public Component {
 public:
  static Ref<UIController> Instance;

  struct PlayerInfo {
    Ref<CanvasGroup> Group;
    Ref<Text> nameTxt;
    Ref<Image> activeAva;  // the highlight of the side to move
    Ref<Image> avatar;
    Ref<GameObject> tray;  // where the captured-piece icons go
    Ref<GameObject> facing;  // the panel's contents, turned to face the player who reads them
  };

  // Scene values.
  Ref<Text> resultTxt, FENText, titleTxt;
  PlayerInfo player1UI, player2UI;
  Ref<GameObject> notationContent;  // the strip of move rows, inside a clipping viewport
  float notationViewWidth = 660;
  Ref<GameObject> screen, playUI, watchUI, createUI;
  // The top bars: the title and result against the computer (and in every mode but two players), and in
  // two-player games player 2's, turned to face them across the table, with their own undo button.
  Ref<GameObject> pveTopUI, pvpTopUI;
  Ref<Button> btnUndo1, btnUndo2, btnHint, btnRestart;
  Ref<Button> btnInfo;  // the match-info button
  Ref<Button> btnPuzzleSelect;  // reopens the puzzle browser during a puzzle
  // The replay's buttons say what they do next: "PLAY" or "PAUSE", and the speed ("x1", "x2", "x4").
  Ref<Text> autoTxt, speedTxt;
  Ref<ChessGameController> game;
  Ref<ChessHomeController> home;
  Ref<PopupChosePromote> popupChosePromote;
  Ref<PopupResultChess> popupResult;
  Ref<PopupPuzzleResult> popupPuzzleResult;
  Ref<PopupPlayCreatedPuzzle> popupPlayCreatedPuzzle;
  Ref<PopupSavePuzzle> popupSavePuzzle;
  Ref<PopupMyPuzzle> popupMyPuzzle;
  Ref<PopupMatchInfo> popupMatchInfo;
  Ref<PopupGameOption> popupGameOption;
  Ref<PopupPuzzleOption> popupPuzzleOption;
  SpritePtr humanAvatar, computerAvatar;
  // The piece sprite of a letter ("P".."k") in the current theme.
  std::function<SpritePtr(char)> pieceSprite;
  // A tap on a move cell: the position after that ply.
  std::function<void(int)> onSelectPly;

  float p1TimeCount = 0, p2TimeCount = 0, currentTimeCount = 0;
  bool timeCountActive = false;

  void Awake() override;
  void Update() override;
  // Game over makes the restart button pulse: its scale to kRestartPulse and back, kRestartPulseSeconds
  // each way, linear, until the next start stops it.
  static constexpr float kRestartPulse = 1.15f, kRestartPulseSeconds = 0.3f;
  void PulseRestart(bool on);
  // The trace text: the match controller's and the managed engine's progress lines. It keeps only the
  // newest kDebugTextLimit characters, so a long session cannot grow it without bound.
  static constexpr size_t kDebugTextLimit = 4096;
  // The trace label is one thin line under the buttons: the newest lines, joined by " | ", cut from the
  // left to kDebugLabelChars so the latest always shows.
  static constexpr size_t kDebugLabelChars = 96;
  Ref<Text> debugText;
  void SetDebugText(const std::string& text);
  void AppendDebugText(const std::string& text);
  const std::string& DebugText() const { return debugText_; }
  static std::string DebugLabelText(const std::string& trace);

  void InitPlayerInfo(const std::string& player1Name, const std::string& player2Name, bool computerSide);
  void ActivePlayerUI(bool player1, bool countTime);
  void StopTimeCount(bool player1);
  void SettingUIByGameMode(ChessGameMode mode);
  // btnUndo1 takes taps exactly when `player1`, btnUndo2 exactly when not.
  void SetUndoSide(bool player1);
  // A start: nothing to take back yet, so neither undo button takes taps; the trays are empty.
  void SetupEatedUI(bool player1White);
  // The promotion chooser for the pawn going from `current` to `target`, with the pieces of its colour.
  void ShowPromote(int current, int target, bool isBlack);
  void SetAutoPlay(bool on);
  // Replay speed step `speed`: -1 the normal speed, 0 twice, 1 four times as fast.
  void SetSpeedUpBtn(int speed);

  // The buttons of the game screen.
  void OnButtonGameOption();
  // The counts of the two-player games, or of the computer level being played; nothing in other modes.
  void OnButtonMatchInfo();
  void OnButtonPuzzle();
  void OnButtonPlayCreatedPuzzle();
  // An empty board gets the "Null puzzle!" notice; otherwise the save popup proposes "My_Puzzle_<count>".
  void OnButtonSavePuzzle();
  void OnButtonLoadPuzzle();
  void OnButtonPuzzleOption();
  // The trays from the counts (tray 0 holds player 1's captures); `player1White` picks the icons' colours.
  void ShowTrays(const std::array<std::array<int, 5>, 2>& trays, bool player1White);
  // The move list from the match's texts, the current position's cell marked.
  void ShowNotation(const ChessMatch& match);
  void SetResult(const std::string& text);

  std::string PlayerName(bool player1) const;

 private:
  std::array<std::vector<Ref<Image>>, 2> trayIcons_;
  std::vector<Ref<GameObject>> rows_;
  float rowsShown_ = 0;
 private:
  std::string debugText_;
  bool restartPulsing_ = false;
  float restartPulseTime_ = 0;
};

}  // namespace twelve::chess
