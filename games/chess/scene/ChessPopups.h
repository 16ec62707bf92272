// The chess screens' popups. Each fades in (scale 0.7 to 1 and its backdrop, 0.3 s) over a blocker, so
// no touch reaches the board while one is open: the result, the promotion chooser, the computer levels,
// a yes/no question (resume, restart), the in-game options and the scrolled lists (finished matches,
// own puzzles).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Sprite.h"
#include "games/chess/rules/ChessMatch.h"
#include "games/chess/scene/ChessRecords.h"
#include "shell/Result.h"

namespace twelve {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace twelve

namespace twelve::chess {

// The fade both kinds of popup share. Unlike the other games' alpha-only popup fade it grows the panel
// from 0.7 as it opens and darkens the backdrop with the content; closing fades both out at the panel's
// size, and no touch is taken while it does.
struct ChessPopupFade {
  // How dark the backdrop gets once the popup is fully shown.
  static constexpr float kBackdropAlpha = 0.703125f;
  Ref<CanvasGroup> Group;
  Ref<GameObject> Panel;
  Ref<Image> Background;
  float t = 1;
  bool showing = false;
  void Show(GameObject* root);
  // Starts the fade-out; a popup already hidden or fading out goes on as it was.
  void Hide(GameObject* root);
  // Advances the fade; false once a hidden popup has finished fading.
  void Step(GameObject* root, float dt);
};

// A switch of a popup shown by its two marks: [1] while it is on, [0] while it is off.
void ShowSwitch(const std::array<Ref<GameObject>, 2>& marks, bool on);

class ChessPopup : public Component {
 public:
  ChessPopupFade fade;
  void Show() { fade.Show(gameObject()); }
  void Hide() { fade.Hide(gameObject()); }
  bool IsOpen() const { return gameObject()->activeSelf() && fade.showing; }
  void Update() override;
};

// What the two result popups (a match's and a puzzle's) share: the fade, and that closing one marks the
// player as having seen a result ("Rate" = 1: the review prompt may follow).
class ChessResultPopup : public Result {
 public:
  ChessPopupFade fade;
  void Hide();
  bool IsOpen() const { return gameObject()->activeSelf() && fade.showing; }
  void Update() override;
};

class PopupResultChess : public ChessResultPopup {
 public:
  // The panels, one shown at a time: 0 draw, 1 the player won, 2 the player lost (against the computer),
  // 3 White won, 4 Black won (two players).
  std::vector<Ref<GameObject>> resultList;
  Ref<Button> btnNext;
  // The next-level button is live: only its first tap counts.
  bool canNext = false;
  // Scene hooks: the mode of the match that ended, the computer level it was played at, and what the
  // next button starts.
  std::function<ChessGameMode()> modeOf;
  std::function<int()> botLevelOf;
  std::function<void()> onNext;

  void CheckGameOver(int code, const std::string& text) override;
  // Two players: 0 draw, 1 White won, 2 Black won. Against the computer: 0 draw, 1 won, 2 lost, with the
  // next level offered after a win below the last level.
  void Show(int result);
  // The entry of resultList shown, or -1.
  int ShownEntry() const;
  void OnButtonNextLevel();
};

class PopupChosePromote : public ChessPopup {
 public:
  std::vector<Ref<Image>> choices;  // knight, bishop, rook, queen (codes 2..5)
  std::function<void(int from, int to, int code)> onChosen;
  void Show(int from, int to, bool isBlack, const std::function<SpritePtr(char)>& sprite);
  // A piece button (2 knight, 3 bishop, 4 rook, 5 queen): only the first tap of an opening counts.
  void OnSelectPiece(int code);

 private:
  int from_ = -1, to_ = -1;
  bool chosen_ = false;
};

class PopupConfirm : public ChessPopup {
 public:
  enum class ConfirmType { RESTART = 0 };
  Ref<Text> title, content;
  ConfirmType confirmType = ConfirmType::RESTART;
  std::function<void()> onYes, onNo;
  // The title is shown upper-cased, the question as it stands.
  void Ask(const std::string& heading, const std::string& question, std::function<void()> yes,
           std::function<void()> no = nullptr);
  // "Do you want to start new game": yes lets an ad break start, then plays the match again.
  void ConfirmRestartGame();
  void OnButtonYes();
  void OnButtonNo();
};

// The editor's save: a name field holding the proposed name, which the player may type over.
class PopupSavePuzzle : public ChessPopup {
 public:
  Ref<InputField> saveName;
  void Show(const std::string& name);
};

// The rows of a scrolled list hang from the content's top edge, one under another: a margin of 20 above
// the first, then one row every 120.
namespace ListRows {
constexpr float kMargin = 20;
constexpr float kPitch = 120;
// The place of row i, measured from the content's top edge.
constexpr float Y(int i) { return -kMargin - kPitch * i; }
// Takes every row off `content` at once (hidden now, gone at the end of the frame, so no name lookup or
// tap meets an old row), then makes `count` copies of `item` at their places, named `name` + i, and
// makes the content tall enough for them (120 x count + 20). The copies are returned in order.
std::vector<GameObject*> Rebuild(RectTransform* content, const Prefab& item, int count, const std::string& name);
}  // namespace ListRows

// A row of the finished matches.
class HistoryItem : public Component {
 public:
  int id = -1;  // index into the stored matches
  Ref<Text> resultTxt, dateTxt;
  void OnButtonClick();
};

// The finished matches, oldest first, every one reachable by scrolling.
class PopupHistory : public ChessPopup {
 public:
  Ref<RectTransform> content;
  Prefab itemBase;  // a row carrying a HistoryItem
  Ref<Text> empty;  // shown while no match is stored
  // "WIN", "LOSE" or "DRAW" for the player (1 White won, 2 Black won).
  static std::string ResultWord(const MatchHistory& match);
  void ShowHistory();
};

// A row of the computer levels: `locked` covers it (and answers taps with the notice) until the level opens.
class BotLevelItem : public Component {
 public:
  int id = -1;
  Ref<Text> levelName;
  Ref<GameObject> locked;
  void Refresh(int unlockedLevel);
  void OnButtonClick();
  void OnButtonLocked();
};

class PopupSelectBotLevel : public ChessPopup {
 public:
  static constexpr int kListedLevels = 18;
  std::vector<Ref<GameObject>> selectedColors;  // the marks of white, black and random (0, 1, 2)
  Prefab itemBase;  // a row carrying a BotLevelItem
  Ref<RectTransform> content;
  Ref<ScrollRect> scroll;
  std::vector<Ref<BotLevelItem>> items;
  int pColor = 0;
  // Makes the rows the first time, refreshes their locks and scrolls the highest open level to the top
  // (as far as the list goes), then opens.
  void ShowLevels(int unlockedLevel);
  void OnButtonSelected(int color);
};

// A row of the own puzzles.
class MyPuzzleItem : public Component {
 public:
  int id = -1;  // index into the saved puzzles
  Ref<Text> nameTxt, dateTxt;
  void OnButtonClick();
};

// The saved own puzzles, oldest first, listed anew at every opening; a row opens its position in the
// editor.
class PopupMyPuzzle : public ChessPopup {
 public:
  Ref<RectTransform> content;
  Prefab puzzleItemBase;  // a row carrying a MyPuzzleItem
  Ref<Text> empty;
  void LoadSavedPuzzles();
  void Show();
  // Opens the puzzle at this index of the saved list in the editor (an index off the list does nothing).
  void Open(int id);
};

}  // namespace twelve::chess
