// The chess screens' popups. Each fades in (scale 0.7 to 1 and its backdrop, 0.3 s) over a blocker, so
// no touch reaches the board while one is open: the result, the promotion chooser, the computer levels,
// a yes/no question (resume, restart) and the in-game options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Sprite.h"
#include "shell/Result.h"

namespace twelve {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
}  // namespace twelve

namespace twelve::chess {

// The fade both kinds of popup share.
struct PopupFade {
  // How dark the backdrop gets once the popup is fully shown.
  static constexpr float kBackdropAlpha = 0.703125f;
  Ref<CanvasGroup> Group;
  Ref<GameObject> Panel;
  Ref<Image> Background;
  float t = 1;
  bool showing = false;
  void Show(GameObject* root);
  void Hide(GameObject* root);
  // Advances the fade; false once a hidden popup has finished fading.
  void Step(GameObject* root, float dt);
};

class ChessPopup : public Component {
 public:
  PopupFade fade;
  void Show() { fade.Show(gameObject()); }
  void Hide() { fade.Hide(gameObject()); }
  bool IsOpen() const { return gameObject()->activeSelf() && fade.showing; }
  void Update() override;
};

class PopupResultChess : public Result {
 public:
  PopupFade fade;
  Ref<Text> title, subtitle;
  Ref<Button> next;
  // Whether the next-level button applies (a win against the computer below the last level).
  std::function<bool(int)> canGoNext;
  std::function<std::string(int)> titleFor;

  void CheckGameOver(int code, const std::string& text) override;
  // Closing a result marks the player as having seen one ("Rate" = 1: the review prompt may follow).
  void Hide();
  bool IsOpen() const { return gameObject()->activeSelf() && fade.showing; }
  void Update() override;
};

class PopupChosePromote : public ChessPopup {
 public:
  std::vector<Ref<Image>> choices;  // knight, bishop, rook, queen (codes 2..5)
  std::function<void(int from, int to, int code)> onChosen;
  void Show(int from, int to, bool isBlack, const std::function<SpritePtr(char)>& sprite);
  void Choose(int code);

 private:
  int from_ = -1, to_ = -1;
  bool chosen_ = false;
};

class PopupConfirm : public ChessPopup {
 public:
  Ref<Text> title, content;
  std::function<void()> onYes, onNo;
  void Ask(const std::string& heading, const std::string& question, std::function<void()> yes,
           std::function<void()> no = nullptr);
};

// The editor's save: a name field holding the proposed name, which the player may type over.
class PopupSavePuzzle : public ChessPopup {
 public:
  Ref<InputField> saveName;
  void Show(const std::string& name);
};

// A list of rows (the newest first), each opening its entry.
class PopupList : public ChessPopup {
 public:
  static constexpr int kRows = 8;
  struct Item {
    std::string label;
    Color colour;
    int id = 0;
  };
  std::vector<Ref<Button>> rows;
  Ref<Text> empty;
  void ShowItems(const std::vector<Item>& items, std::function<void(int)> onPick);
};

class PopupHistory : public PopupList {
 public:
  std::function<void(int)> onWatch;
  // The newest stored matches first: "WIN", "LOSE" or "DRAW" for player 1, and the date.
  void ShowHistory();
};

class PopupSelectBotLevel : public ChessPopup {
 public:
  static constexpr int kListedLevels = 18;
  std::vector<Ref<Button>> rows;
  std::vector<Ref<Image>> locks;
  std::vector<Ref<Button>> colours;  // white, random, black
  int pColor = 0;
  void ShowLevels(int unlockedLevel);
  void SelectColour(int colour);
};

}  // namespace twelve::chess
