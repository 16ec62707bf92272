// The chess menu: computer levels (the managed engine below level 3, the native engine above), two
// players, the resume prompt for an unfinished match, level unlocks after wins, the per-level result
// counts, and the way back to the app's home screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/chess/engine/AISettings.h"
#include "games/chess/rules/ChessMatch.h"
#include "platform/core/Component.h"

namespace twelve {
class CanvasGroup;
class Image;
namespace common {
class BurstEffect;
}
}

namespace twelve::chess {

class ChessGameController;
class PopupConfirm;
class PopupHistory;
class PopupMyPuzzle;
class PopupLoadCachedGame;
class PopupMatchInfo;
class PopupNotice;
class PopupPlayCreatedPuzzle;
class PopupSetting;
class PopupSavePuzzle;
class PopupSelectBotLevel;

struct BotLevel {
  int skill = 0;
  int time = 0;
};

class ChessHomeController : public Component {
 public:
  static Ref<ChessHomeController> Instance;
  static constexpr int kLastLevel = 20;

  // Scene values.
  std::vector<std::unique_ptr<AISettings>> listLowEloSettings;
  std::vector<BotLevel> botLevels;
  std::string startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  Ref<GameObject> homeScreen;
  Ref<CanvasGroup> Group;
  Ref<Image> background;  // the menu's own backdrop, faded with it
  Ref<common::BurstEffect> congratFX;  // played when the player beats the computer or solves a puzzle
  Ref<PopupSelectBotLevel> popupSelectBotLevel;
  Ref<PopupConfirm> popupConfirm;
  Ref<PopupNotice> popupNotice;
  Ref<PopupMatchInfo> popupMatchInfo;
  Ref<PopupLoadCachedGame> popupLoadCachedGame;
  Ref<PopupSetting> popupSetting;
  Ref<PopupHistory> popupHistory;
  Ref<PopupMyPuzzle> popupMyPuzzle;
  Ref<PopupPlayCreatedPuzzle> popupPlayCreated;
  Ref<PopupSavePuzzle> popupSavePuzzle;
  Ref<ChessGameController> game;

  bool fromPuzzle = false;
  int currentBotLevel = 0;

  void Awake() override;
  void Update() override;

  void OnButtonLevel(int level, bool useLowEloBot);
  void OnButtonNextBotLevel();
  void OnButtonPlayWithBot(const std::string& fen);
  void OnButton2P(const std::string& fen);
  void LoadCachedGame();
  void NewGame();
  // The puzzles (the list over the empty board), the editor and the finished matches.
  void OnButtonPuzzle();
  void OnButtonCreatePuzzle();
  void OnButtonHistory();
  // Starts a puzzle straight away, the menu gone.
  void LoadPuzzleLevel(const std::string& puzzleFEN, int limitMove, bool botMode);
  // The store's review prompt, on the player's request.
  void ShowRate();
  void BackToHome();
  void OnButtonBackWhilePlay();
  void OnButtonSetting();
  void OnButtonRestart();
  // Sets off the congratulation (on) or ends it (off).
  void Congratulate(bool on);
  void OnButtonBack();
  void ShowNotice(const std::string& title, const std::string& content);
  // Closes the finished-match list and replays match `id` of it; a match with nothing to replay keeps
  // the list open.
  void WatchMatch(int id);

  // After a win against the computer at the highest open level: the next level opens ("UnlockedLevel"),
  // "Pass_Level_<level>" goes to analytics, and the first win at level 1 asks for a store review first.
  void CheckUnlockBotLevel();
  // The store's in-app review flow, through the ad service.
  void RequestReview();
  void UpdateBotStats(int result);
  void Update2PStats(int result);

  // The menu fades in (Show) or out (Hide, then deactivated) over kFadeSeconds.
  static constexpr float kFadeSeconds = 0.3f;
  void Show();
  void Hide();
 private:
  void SetFade(float v);
  float fade_ = 1;
  bool fadingIn_ = true;
};

}  // namespace twelve::chess
