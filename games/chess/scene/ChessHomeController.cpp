// The chess menu (see ChessHomeController.h).
#include "games/chess/scene/ChessHomeController.h"

#include <algorithm>

#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/PopupLoadCachedGame.h"
#include "games/chess/scene/PopupMatchInfo.h"
#include "games/chess/scene/PopupNotice.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/SaveController.h"
#include "games/common/scene/BurstEffect.h"
#include "games/chess/rules/ChessTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::chess {

// Runs the chess menu between matches: each choice sets the match controller up, starts a mode on
// it and fades the menu out, and the two back handlers end the match and fade it in again. The
// computer game takes two steps, because the position is kept in startFen until a level is picked.
// The level picked stays in currentBotLevel, which the unlock check and the per-level counts read
// once a result is in. Saved progress goes through SaveController, and most handlers do nothing
// when the object they need is absent.
Ref<ChessHomeController> ChessHomeController::Instance;

void ChessHomeController::Awake() {
  // The first menu to wake stays the shared instance; a later one does not replace it.
  if (!Instance) Instance = this;
}

// fade_ is the progress of the current fade, not the opacity, so a change of direction mirrors it:
// a fade-out at 0.3 shows opacity 0.7, and becomes a fade-in at 0.7 with no jump.
void ChessHomeController::Show() {
  if (homeScreen) homeScreen->SetActive(true);
  if (!fadingIn_) fade_ = 1 - fade_;  // a fade-out under way turns round from where it is
  if (fade_ >= 1) fade_ = 0;
  fadingIn_ = true;
  SetFade(fade_);
}

void ChessHomeController::Hide() {
  // A menu that is inactive or already fading out is left alone; mirroring fade_ a second time
  // would turn its progress back.
  if (homeScreen && homeScreen->activeSelf() && fadingIn_) {
    fadingIn_ = false;
    fade_ = 1 - fade_;
    // fade_ was just mirrored, so 1 - fade_ is the opacity already on screen.
    SetFade(1 - fade_);
  }
  if (popupSelectBotLevel && popupSelectBotLevel->gameObject()->activeSelf()) popupSelectBotLevel->Hide();
}

void ChessHomeController::Update() {
  // fade_ at 1 means no fade is running, whether the menu is shown or hidden; the active flag of
  // homeScreen tells the two apart.
  if (fade_ >= 1 || !homeScreen) return;
  fade_ = std::min(1.0f, fade_ + Time::unscaledDeltaTime() / kFadeSeconds);
  SetFade(fadingIn_ ? fade_ : 1 - fade_);
  if (!fadingIn_ && fade_ >= 1) {
    homeScreen->SetActive(false);
    fadingIn_ = true;
  }
}

// v: 0 gone, 1 fully shown. The backdrop and the contents fade together; a fading-out menu takes no touches.
void ChessHomeController::SetFade(float v) {
  if (Group) {
    Group->alpha = v;
    // Touches follow the direction and not v, so fadingIn_ has to be set before SetFade is called.
    Group->blocksRaycasts = fadingIn_;
  }
  if (background) background->color.a = v;
}

void ChessHomeController::OnButtonLevel(int level, bool useLowEloBot) {
  if (!game) return;
  level = std::clamp(level, 0, kLastLevel);
  currentBotLevel = level;
  Hide();
  game->FEN = startFen;
  // Levels 0 to 2 use the managed engine whatever the caller asks; useLowEloBot can only extend it
  // to higher levels.
  game->useLowEloAI = level < 3 || useLowEloBot;
  int pColor = popupSelectBotLevel ? popupSelectBotLevel->pColor : 0;
  if (game->useLowEloAI && level < static_cast<int>(listLowEloSettings.size())) {
    // A borrowed pointer: listLowEloSettings keeps ownership, so the entry must outlive the match.
    game->aiSettings = listLowEloSettings[level].get();
    game->StartGame(0, 0, pColor);
  } else {
    // Also reached when the managed engine was wanted but has no settings for this level; the flag
    // is cleared so that the native engine plays. A level beyond botLevels gets skill 20 and time
    // 150.
    game->useLowEloAI = false;
    BotLevel bot = level < static_cast<int>(botLevels.size()) ? botLevels[level] : BotLevel{20, 150};
    game->StartGame(bot.skill, bot.time, pColor);
  }
}

void ChessHomeController::OnButtonNextBotLevel() {
  // At the last level this starts level 20 again.
  int next = std::min(currentBotLevel + 1, kLastLevel);
  OnButtonLevel(next, next < 3);
}

void ChessHomeController::OnButtonPlayWithBot(const std::string& fen) {
  // Kept for OnButtonLevel, which may run only after the resume prompt and the level list.
  startFen = fen;
  // fromPuzzle skips the resume prompt once and is used up here.
  if (fromPuzzle) {
    fromPuzzle = false;
  } else if (Prefs::GetInt("CachedBotMatch", 0) == 1 && SaveController::Instance && popupLoadCachedGame) {
    popupLoadCachedGame->Show();
    return;
  }
  if (popupSelectBotLevel)
    popupSelectBotLevel->ShowLevels(SaveController::Instance ? SaveController::Instance->currentUnlockedLevel : 0);
}

void ChessHomeController::OnButton2P(const std::string& fen) {
  if (!game) return;
  game->FEN = fen;
  Hide();
  game->Start2PGame(0, 20);
}

void ChessHomeController::LoadCachedGame() {
  if (!game || !SaveController::Instance) return;
  // A copy: starting the match clears the stored record.
  CachedMatch cached = SaveController::Instance->cachedBotMatch;
  Hide();
  game->LoadCachedGame(cached);
}

void ChessHomeController::NewGame() {
  if (SaveController::Instance) SaveController::Instance->ClearCachedBotMatch();
  if (popupSelectBotLevel)
    popupSelectBotLevel->ShowLevels(SaveController::Instance ? SaveController::Instance->currentUnlockedLevel : 0);
}

void ChessHomeController::OnButtonPuzzle() {
  if (!game) return;
  Hide();
  game->StartPuzzleScene();
  // The chapter's first puzzle starts on the board behind the open browser.
  if (game->popupSelectPuzzle) game->popupSelectPuzzle->Show(true);
}

void ChessHomeController::OnButtonCreatePuzzle() {
  if (!game) return;
  Hide();
  game->StartCreatePuzzle();
}

void ChessHomeController::OnButtonHistory() {
  if (popupHistory) popupHistory->ShowHistory();
}

void ChessHomeController::LoadPuzzleLevel(const std::string& puzzleFEN, int limitMove, bool botMode) {
  if (!game) return;
  game->StartPuzzle(puzzleFEN, limitMove, botMode);
  Hide();
}

void ChessHomeController::ShowRate() { RequestReview(); }

void ChessHomeController::BackToHome() {
  if (game) {
    game->autoPlay = false;
    // autoPlay is cleared first so that a replay does not go on stepping behind the menu.
    game->match.Leave();
  }
  Show();
}

void ChessHomeController::OnButtonBackWhilePlay() {
  if (game) game->autoPlay = false;
  if (game && game->match.Started()) {
    // The resumable record is taken before Stop, while the match is still running, and only for a
    // computer game with at least one move made.
    if (game->match.Mode() == ChessGameMode::PVE && !game->match.Notations().empty()) game->SetInfoForCachedMatch();
    game->match.Stop();
  }
  Show();
}

void ChessHomeController::OnButtonSetting() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  ShellHooks::ShowSetting();
}

void ChessHomeController::Congratulate(bool on) {
  if (!congratFX) return;
  if (on) congratFX->Play();
  else congratFX->Stop();
}

void ChessHomeController::OnButtonRestart() {
  if (popupConfirm) popupConfirm->ConfirmRestartGame();
}

void ChessHomeController::OnButtonBack() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  ShellHooks::GoHome(false);
}

void ChessHomeController::ShowNotice(const std::string& title, const std::string& content) {
  if (popupNotice) popupNotice->Show(title, content);
}

void ChessHomeController::WatchMatch(int id) {
  SaveController* save = SaveController::Instance.get();
  if (!game || !save || id < 0 || id >= static_cast<int>(save->matchHistoryList.size())) return;
  const auto& fens = save->matchHistoryList[id].listFEN;
  // One readable position is enough to replay. The check comes before anything is hidden, so a
  // refused match leaves the screen as it was.
  if (std::none_of(fens.begin(), fens.end(), [](const std::string& fen) { return ChessTable::FromFen(fen).has_value(); })) {
    Log::Warning("Chess: the stored match " + std::to_string(id) + " holds no position to replay");
    return;
  }
  if (popupHistory) popupHistory->Hide();
  Hide();
  game->StartWatchGame(id);
}

void ChessHomeController::CheckUnlockBotLevel() {
  SaveController* save = SaveController::Instance.get();
  // Only a win at the highest open level counts: with level 4 open, a win at 4 opens 5, while a
  // win at 2 changes nothing. The value moves on at once, so each level passes here a single time.
  // After level 20 it becomes 21, which OnButtonLevel's clamp never lets currentBotLevel reach.
  if (!save || currentBotLevel != save->currentUnlockedLevel) return;
  if (currentBotLevel == 1) RequestReview();
  Sdk::Analytics().LogEvent("Pass_Level_" + std::to_string(currentBotLevel));
  save->currentUnlockedLevel = currentBotLevel + 1;
  Prefs::SetInt("UnlockedLevel", save->currentUnlockedLevel);
}

void ChessHomeController::RequestReview() {
  if (!PluginController::Instance) {
    Log::Warning("Chess: no ad service to ask for a store review");
    return;
  }
  Log::Info("Chess: asking for a store review");
  PluginController::Instance->RequestReview();
}

namespace {
// Adds one to the count at index result in a "a|b|c" entry: "3|1|0" with result 1 gives "3|2|0". A
// result outside 0 to 2 adds nothing, but the repaired entry is still returned.
std::string AddToCount(const std::string& entry, int result) {
  int counts[3] = {0, 0, 0};
  // The loop relies on three numbers being there, since std::stoi throws on text that does not
  // start with one.
  std::string repaired = SaveController::RepairStats(entry);
  size_t start = 0;
  for (int i = 0; i < 3; i++) {
    // The third number has no bar after it: find gives npos, substr then runs to the end of the
    // string, and start is not used again.
    size_t bar = repaired.find('|', start);
    counts[i] = std::stoi(repaired.substr(start, bar - start));
    start = bar + 1;
  }
  if (result >= 0 && result < 3) counts[result]++;
  return std::to_string(counts[0]) + "|" + std::to_string(counts[1]) + "|" + std::to_string(counts[2]);
}
}  // namespace

void ChessHomeController::UpdateBotStats(int result) {
  SaveController* save = SaveController::Instance.get();
  if (!save) return;
  // Brings the list to its fixed length, new entries starting at zero counts. It must come before
  // the reference below is taken, as a resize can move the strings.
  save->botMatchStats.resize(SaveController::kStatsEntries, "0|0|0");
  std::string& entry = save->botMatchStats[std::clamp(currentBotLevel, 0, SaveController::kStatsEntries - 1)];
  entry = AddToCount(entry, result);
  save->SaveBotMatchStats();
}

void ChessHomeController::Update2PStats(int result) {
  if (SaveController::Instance) SaveController::Instance->p2pStats = AddToCount(SaveController::Instance->p2pStats, result);
}

}  // namespace twelve::chess
