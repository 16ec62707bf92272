// The tic-tac-toe menu and campaign (see MapTicTacToe.h).
#include "games/tictactoe/scene/MapTicTacToe.h"

#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/tictactoe/scene/BoardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScroller.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::tictactoe {

Ref<MapTicTacToe> MapTicTacToe::instance;
int MapTicTacToe::CountDiff = 0;
int MapTicTacToe::BonusCountLose = 0;

namespace {

void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}

}  // namespace

void MapTicTacToe::Awake() {
  // A menu that is waiting to be destroyed may still be registered when the next scene wakes up,
  // so it is replaced; a live one keeps its place.
  if (!instance || instance->IsDestroyPending()) instance = this;
  // The difficulty chooser reaches this menu through two callbacks: one stores the chosen level as
  // the board's mode, the other starts a free game against the computer.
  DifficultyTargets::Set(DifficultyGame::TicTacToe, this,
                         {[](int level) { BoardController::mode = level; }, [this] { Create(true); }});
}

void MapTicTacToe::Start() {
  const int level = Prefs::GetInt(kLevelKey, Campaign::kDefaultLevel);
  // An out-of-range level is only reported, not corrected: it goes into campaign_ as stored.
  if (level < 0 || level >= kCampaignLevels)
    Log::Warning(Log::Cat("Stored \"", kLevelKey, "\" ", level, " is outside 0..29; it plays the hard 11x11 board"));
  if (ScrollTicTacToe) ScrollTicTacToe->GoToPage(CountDiff, false);
  campaign_ = Campaign(level, Prefs::GetInt(kCountLoseKey, Campaign::kDefaultCountLose));
  BonusCountLose = campaign_.BonusCountLose();
  ShowCampaignProgress();
}

void MapTicTacToe::OnEnable() {
  static constexpr float kDelays[3] = {2, 3, 4};
  for (int i = 0; i < 3; ++i) {
    GameObject* strip = EffectButton[i].get();
    if (!strip) continue;
    // OnEnable runs again each time the menu is shown, so the old endless tween is stopped and the
    // strip put back at its start before a new one begins.
    TableTween::Stop(strip);
    UI::RectOf(strip)->anchoredPosition = {-250, 0};
    TableTween::Run(strip, TableTween::Kind::Move,
                    TweenOptions()
                        .Set(TweenKey::To, Vec3(250, 0, 0))
                        .Set(TweenKey::Duration, 1)
                        .Set(TweenKey::EaseName, "linear")
                        .Set(TweenKey::Loop, "restart")
                        .Set(TweenKey::Delay, kDelays[i])
                        .Set(TweenKey::Local, true));
  }
  ShowCampaignProgress();
}

void MapTicTacToe::ShowCampaignProgress() {
  const int level = campaign_.LevelCampain();
  // Widened before adding 1, because a stored level equal to the largest int would overflow.
  if (TextCampain) TextCampain->text = "LEVEL " + std::to_string(static_cast<long long>(level) + 1) + " / 30";
  // The level counts from 0, so the bar shows levels finished: level 15 reads "LEVEL 16 / 30" with
  // the bar at 15/30, or half. Values outside 0 to 29 fill it completely.
  if (CampainFill) CampainFill->fillAmount = level >= 0 && level < kCampaignLevels ? level / 30.0f : 1.0f;
}

void MapTicTacToe::Create(bool IsCom) {
  BoardController* board = GameBoard.get();
  if (!board) {
    Log::Error("Tic-tac-toe menu: no board");
    return;
  }
  // Without a scroller the page of the last free game is used again.
  const int page = ScrollTicTacToe ? ScrollTicTacToe->currentPage() : CountDiff;
  CountDiff = page;
  const BoardSetup setup = FreeGameSetup(page);
  board->Board = setup.Board;
  board->IsCom = IsCom;
  board->cellNumber = setup.cellNumber;
  board->numberToWin = setup.numberToWin;
  board->IsCampain = false;
  // ShowBoard comes after all the settings are written, so the board opens with this game's values
  // and not those of the game before. The mode is not set here; against the computer it comes from
  // the difficulty callback.
  board->ShowBoard();
  Hide();
}

void MapTicTacToe::CreateCampain() {
  BoardController* board = GameBoard.get();
  if (!board) {
    Log::Error("Tic-tac-toe menu: no board");
    return;
  }
  const CampaignLevel level = campaign_.CurrentLevel();
  BoardController::mode = level.mode;
  board->Board = level.board.Board;
  board->cellNumber = level.board.cellNumber;
  board->numberToWin = level.board.numberToWin;
  board->TurnGame = 2;  // the player begins every campaign level
  board->IsCom = true;
  board->IsCampain = true;
  // The menu is not hidden here, because the result popup also calls this for Replay and Next;
  // OnButtonCampain hides it itself.
  board->ShowBoard();
}

void MapTicTacToe::IncreaseCountLose() {
  campaign_.IncreaseCountLose();
  StoreCountLose();
}

void MapTicTacToe::ResetCountLose() {
  campaign_.ResetCountLose();
  StoreCountLose();
}

// Keeps the static bonus and the stored count in step with campaign_, so every change to the run
// of losses has to end here.
void MapTicTacToe::StoreCountLose() {
  BonusCountLose = campaign_.BonusCountLose();
  Prefs::SetInt(kCountLoseKey, campaign_.CountLose());
}

void MapTicTacToe::AdvanceCampaign() {
  // The level is saved only when the campaign reports that it moved on.
  if (campaign_.AdvanceAfter(1, true)) Prefs::SetInt(kLevelKey, campaign_.LevelCampain());
  ShowCampaignProgress();
}

void MapTicTacToe::Show() { gameObject()->SetActive(true); }
void MapTicTacToe::Hide() { gameObject()->SetActive(false); }

void MapTicTacToe::OnButtonPvE() {
  Click();
  if (PopupSelect) PopupSelect->Show();
}

void MapTicTacToe::OnButtonPvP() {
  Click();
  Create(false);
}

void MapTicTacToe::OnButtonCampain() {
  Click();
  CreateCampain();
  Hide();
}

void MapTicTacToe::OnButtonBack() {
  Click();
  ShellHooks::GoHome(false);
}

void MapTicTacToe::OnButtonSetting() {
  ShellHooks::ShowSetting();
}

}  // namespace twelve::tictactoe
