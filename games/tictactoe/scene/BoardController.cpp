// The on-screen match (see BoardController.h).
#include "games/tictactoe/scene/BoardController.h"

#include <algorithm>
#include <chrono>

#include "games/common/scene/BurstEffect.h"
#include "games/tictactoe/scene/CellController.h"
#include "games/tictactoe/scene/MapTicTacToe.h"
#include "games/tictactoe/scene/ResultTicTacToe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::tictactoe {

// Drives one match on screen, turning touches, timer expiry and computer picks into MoveReports
// from match_ and showing each through ApplyMove. ShowBoard must run first: it hands the settings
// to match_, rebuilds the cells and starts the computer if it opens. A win then goes from
// ShowResult through a fill tween (FillLine, LineDone) to DelayShowResult and the popup, while a
// draw skips the tween. The statics here are shared by all controllers and outlive a single board,
// so they are refilled for each match.
int BoardController::cell = 11;
int BoardController::SoDong = 11;
int BoardController::SoCot = 11;
int BoardController::toWin = 5;
int BoardController::mode = 1;
Ref<BoardController> BoardController::instance;
std::vector<std::vector<Ref<CellController>>> BoardController::chessBoard;

namespace {

// Clamps to the nearest art slot, so a negative index reads slot 0 and one past the end reads the
// last; the per-art arrays are indexed through this.
int ArtSlot(int art) { return std::clamp(art, 0, kArtCount - 1); }

// An empty handle is skipped, so a scene may leave out optional objects.
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

template <class T>
void SetShown(const Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// The fill tween in ShowResult refers to these two by name, so the strings here and there must
// stay identical.
void BoardController::DeclareOperations(OperationTable& ops) {
  ops.Add("FillLine", &BoardController::FillLine);
  ops.Add("LineDone", &BoardController::LineDone);
}

// A live controller keeps the instance slot; a new one takes it only when it is empty or its
// holder is being destroyed. The undo reward is registered here because the video's reward comes
// back through RewardReceivers, not as a result of OnButtonUndo.
void BoardController::Awake() {
  if (!instance || instance->IsDestroyPending()) instance = this;
  chessBoard.clear();
  RewardReceivers::Set(RewardId::TicTacToeUndo, this, [this] { Undo(); });
}

// The live menu's level takes precedence; without a menu the stored one is read, 0 if none was
// saved.
int BoardController::CampaignLevel() const {
  if (MapTicTacToe* map = MapTicTacToe::instance.get()) return map->LevelCampain();
  return Prefs::GetInt("LevelCampain", 0);
}

BoardLayout BoardController::Layout() const {
  const int art = ArtSlot(Board);
  return {startX[art], startY[art], sizeChessBox[art]};
}

LocalPosition BoardController::CellPosition(Point p) const { return CellLocalPosition(Layout(), p); }

// Rows come first: Point(3, 7) is chessBoard[7][3]. Points off the board, and cells whose handle
// has emptied, give null, so callers must check.
CellController* BoardController::CellAt(Point p) const {
  if (p.y < 0 || p.y >= static_cast<int>(chessBoard.size())) return nullptr;
  const auto& row = chessBoard[p.y];
  if (p.x < 0 || p.x >= static_cast<int>(row.size())) return nullptr;
  return row[p.x].get();
}

bool BoardController::ComputerThinking() const { return computer_.IsRunning(); }

// Starts a match from the public settings, and is also the restart path. Leftovers of the previous
// match are stopped first, then match_ is configured, and only then are the cells built and the
// opening side shown.
void BoardController::ShowBoard() {
  gameObject()->SetActive(true);
  ShellHooks::SendGameStart("Play_TicTacToe");

  StopAllCoroutines();
  // ComputerThinking reads this handle, so it is emptied along with the stopped routines.
  computer_ = {};
  // The win line's fill runs on this object; left running, its completion would call LineDone and
  // bring up the old result over the new match.
  TableTween::Stop(gameObject());
  SetShown(LineWinO, false);
  SetShown(LineWinX, false);
  cell = SoDong = SoCot = std::max(1, cellNumber);
  toWin = numberToWin;

  match_.SetBoard({Board, cellNumber, numberToWin});
  match_.SetIsCom(IsCom);
  match_.SetCampaign(IsCampain, CampaignLevel());
  match_.SetTurnGame(TurnGame);

  if (XienPanel) {
    // Only one badge is lit, with Xien6 standing in for lengths outside 3 to 5: 4 lights Xien4,
    // while 7 lights Xien6.
    const int shown = numberToWin >= 3 && numberToWin <= 5 ? numberToWin : 6;
    for (int n = 3; n <= 6; ++n)
      if (Transform* badge = XienPanel->transform()->Find("Xien" + std::to_string(n)))
        badge->gameObject()->SetActive(n == shown);
  }
  if (ImageBoard) ImageBoard->sprite = BoardImage[ArtSlot(Board)];
  if (TextPlayer1) TextPlayer1->text = IsCom ? "PLAYER" : "PLAYER 1";
  if (TextPlayer2) TextPlayer2->text = IsCom ? "AI" : "PLAYER 2";

  ClearBoard();
  SetShown(MoveEffect, false);
  if (EffectWin) EffectWin->Stop();
  if (FireWork) FireWork->Stop();

  // All Set calls on match_ come before this; the Opening it returns decides the first badge and
  // whether the computer starts.
  const Opening opening = match_.ShowBoard();
  BuildCells();
  const float size = sizeChessBox[ArtSlot(Board)];
  // The previews are sized to the cell pitch because they are laid exactly over a cell while the
  // player holds.
  for (GameObject* preview : {ImageO.get(), ImageX.get()})
    if (preview) UI::RectOf(preview)->sizeDelta = {size, size};
  HidePreviews();
  SelectCell = nullptr;
  FirstTouch = false;

  if (TextDifficult) TextDifficult->text = BoardCaption(IsCampain, CampaignLevel(), mode);
  if (match_.Timed()) {
    ShowTimer();
    if (TextTutorial) {
      TextTutorial->gameObject()->SetActive(true);
      TextTutorial->color.a = 0.8f;
      TableTween::Run(TextTutorial->gameObject(), TableTween::Kind::Fade,
                      TweenOptions()
                          .Set(TweenKey::To, 0)
                          .Set(TweenKey::Duration, 0.5f)
                          .Set(TweenKey::Delay, 2)
                          .Set(TweenKey::EaseName, "linear"));
    }
  } else {
    SetShown(TextTime, false);
    SetShown(TextTutorial, false);
  }

  // Copies the match's value back into the setting, so the next ShowBoard passes on what this
  // match left there.
  TurnGame = match_.TurnGame();
  if (opening.Turn == MARK_O) {
    EffectChanceTurnO();
  } else {
    EffectChanceTurnX();
    if (opening.computerOpens) StartComputePlay();
  }
}

// Handles may already be empty if the cells were freed elsewhere, hence the check on each one.
void BoardController::ClearBoard() {
  for (auto& row : chessBoard)
    for (auto& c : row)
      if (CellController* view = c.get()) {
        view->gameObject()->SetActive(false);  // gone from view and input at once; freed at the frame's end
        Destroy(view->gameObject());
      }
  chessBoard.clear();
}

void BoardController::BuildCells() {
  if (!CellTemplate || !ImageBoard) {
    Log::Error("Tic-tac-toe board: no cell template or board image");
    return;
  }
  const BoardLayout layout = Layout();
  for (int row = 0; row < cell; ++row) {
    std::vector<Ref<CellController>> cells;
    for (int column = 0; column < cell; ++column) {
      CellController* view = CellTemplate(ImageBoard->gameObject());
      if (!view) continue;
      // With startX -100, startY 100 and a pitch of 20, column 2 of row 3 lands at (-60, 40): x
      // grows with the column, y falls with the row.
      const LocalPosition at = CellLocalPosition(layout, Point(column, row));
      UI::RectOf(view)->anchoredPosition = {at.x, at.y};
      view->transform()->localScale = {1, 1, 1};
      view->SetSize(layout.sizeChessBox);
      view->Cot = row;
      view->Dong = column;
      cells.emplace_back(view);
    }
    chessBoard.push_back(std::move(cells));
  }
  // The previews, lines, spark and bursts draw above the cells.
  for (GameObject* top : {ImageO.get(), ImageX.get()})
    if (top) top->transform()->SetAsLastSibling();
  for (Image* line : {LineWinO.get(), LineWinX.get()})
    if (line) line->transform()->SetAsLastSibling();
  if (MoveEffect) MoveEffect->transform()->SetAsLastSibling();
  if (EffectWin) EffectWin->transform()->SetAsLastSibling();
}

void BoardController::HidePreviews() {
  SetShown(ImageO, false);
  SetShown(ImageX, false);
}

void BoardController::ShowTimer() {
  if (!TextTime) return;
  TextTime->gameObject()->SetActive(match_.TimerShown());
  TextTime->text = std::to_string(match_.TimerText());
}

// The timer goes first, so a forced move is applied before the turn is tested. If that move passes
// the turn to the computer's X, touches are ignored in the same frame.
void BoardController::Update() {
  if (std::optional<MoveReport> forced = match_.UpdateTimer(Time::deltaTime(), *random_)) ApplyMove(*forced);
  ShowTimer();
  if (match_.IsCom() && match_.Turn() == MARK_X) return;

  if (Input::GetMouseButtonHeld(0)) {
    const Vec3 pointer = Input::mousePosition();
    if (Graphic* hit = EventSystem::RaycastUI({pointer.x, pointer.y})) {
      // The hold is timed from the first graphic hit and does not restart when the finger slides
      // to another cell. Pressed at 10.0 s, the preview is absent at 10.15 s and shows at 10.25 s.
      if (!FirstTouch) {
        FirstTouch = true;
        TimeTouch = Time::time();
      }
      // The raycast returns a graphic inside the cell, so the CellController is looked up on its
      // parent.
      GameObject* parent = hit->gameObject()->parent();
      CellController* touched = parent ? parent->GetComponent<CellController>() : nullptr;
      if (touched) {
        // Chosen on any held frame, preview or not, so a quick tap still plays on release.
        SelectCell = touched;
        if (touched->SoHuu == 0 && Time::time() - TimeTouch > kPreviewHold) {
          GameObject* preview = match_.Turn() == MARK_O ? ImageO.get() : ImageX.get();
          GameObject* other = match_.Turn() == MARK_O ? ImageX.get() : ImageO.get();
          if (other) other->SetActive(false);
          if (preview) {
            preview->SetActive(true);
            UI::RectOf(preview)->anchoredPosition = UI::RectOf(touched)->anchoredPosition;
          }
        }
      } else {
        // Sliding onto a graphic outside the cells cancels the choice, and releasing there plays
        // nothing.
        HidePreviews();
        SelectCell = nullptr;
      }
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    HidePreviews();
    FirstTouch = false;
    if (CellController* released = SelectCell.get()) {
      // Cleared before the move is applied, so one press yields at most one move.
      SelectCell = nullptr;
      ApplyMove(match_.HumanRelease(released->GetBoxPoint()));
    }
  }
}

void BoardController::PlayCell(Point p) { ApplyMove(match_.onButtonTouched(p)); }

// The single path by which human, forced and computer moves reach the screen. Haptics come before
// the accepted test, so a refused move can still be felt. An ended match returns before the
// computer's answer could be started.
void BoardController::ApplyMove(const MoveReport& report) {
  if (report.haptic) SettingController::Haptic();
  if (!report.accepted) return;
  if (report.badges == MARK_O) EffectChanceTurnO();
  if (report.badges == MARK_X) EffectChanceTurnX();
  DrawMark(report.point, report.mark);
  ShowTimer();
  if (report.end) {
    if (CellController* played = CellAt(report.point)) {
      played->isEndGame = report.end->Result;
      played->start = report.end->start;
      played->end = report.end->end;
    }
    ShowResult(report.end->Result, report.end->start, report.end->end);
    return;
  }
  if (report.computerAnswers) {
    // The answer runs as a coroutine of the played cell, whereas the opening runs on this
    // controller; both are kept in computer_, so ComputerThinking covers either.
    if (CellController* played = CellAt(report.point)) computer_ = played->StartCoroutine(ComputerPlay());
  }
}

// Any mark other than MARK_X is drawn as O. The effect starts before placeMove hands the mark to
// the cell.
void BoardController::DrawMark(Point point, int mark) {
  if (mark == MARK_X) DrawX(point);
  else DrawO(point);
  if (CellController* view = CellAt(point)) view->placeMove(mark);
}

void BoardController::DrawX(Point point) {
  if (CellController* view = CellAt(point)) view->DrawEffectX();
}

void BoardController::DrawO(Point point) {
  if (CellController* view = CellAt(point)) view->DrawEffectO();
}

namespace {

// The side now to move shows full and pulses; the other fades back.
void TurnBadges(CanvasGroup* on, CanvasGroup* off, GameObject* pulse, GameObject* still) {
  if (off) off->alpha = 0.3f;
  if (on) on->alpha = 1;
  // Both objects are stopped and reset to scale 1, since a ping-pong tween may be halted at any
  // size up to 1.2.
  for (GameObject* g : {pulse, still})
    if (g) {
      TableTween::Stop(g);
      g->transform()->localScale = {1, 1, 1};
    }
  if (pulse)
    TableTween::Run(pulse, TableTween::Kind::Resize,
                    TweenOptions()
                        .Set(TweenKey::To, 1.2f)
                        .Set(TweenKey::Duration, 0.6f)
                        .Set(TweenKey::Delay, 0.2f)
                        .Set(TweenKey::EaseName, "linear")
                        .Set(TweenKey::Loop, "pingpong"));
}

}  // namespace

void BoardController::EffectChanceTurnO() {
  TurnBadges(IconO.get(), IconX.get(), ScaleO.get(), ScaleX.get());
  SetShown(TextTutorial, match_.Timed());
  ShowTimer();
}

void BoardController::EffectChanceTurnX() { TurnBadges(IconX.get(), IconO.get(), ScaleX.get(), ScaleO.get()); }

void BoardController::StartComputePlay() { computer_ = StartCoroutine(ComputePlay()); }

// Plays the opening move after the pause; ComputerPlay handles the answers to the player's moves.
Routine BoardController::ComputePlay() {
  co_await WaitForSeconds{kComputerWait};
  ApplyMove(match_.ComputePlay(*random_));
}

Routine BoardController::ComputerPlay() {
  co_await WaitForSeconds{kComputerWait};
  // The match can change during the wait, so its end is tested again before a move is chosen.
  if (match_.Ended()) co_return;
  const int d = EffectiveDifficulty(mode, MapTicTacToe::BonusCountLose);
  // Times only the choice itself; the half-second pause is not part of lastComputerMs_.
  const auto begin = std::chrono::steady_clock::now();
  const MoveReport report = match_.ComputerPlay(d, *random_);
  lastComputerMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  Log::Info(Log::Cat("Tic-tac-toe computer (", cell, "x", cell, ", ", toWin, " to win, difficulty ", d, ") chose in ",
                     lastComputerMs_, " ms"));
  ApplyMove(report);
}

// A draw has no run, so it goes straight to DelayShowResult. For a win, start and end must be the
// run's end cells, as the line, burst and spark are all placed from them.
void BoardController::ShowResult(int result, Point start, Point end) {
  HidePreviews();
  if (result == -1) {
    StartCoroutine(DelayShowResult());
    return;
  }
  const bool xWon = result == MARK_X;
  Image* line = xWon ? LineWinX.get() : LineWinO.get();
  SetShown(xWon ? LineWinO : LineWinX, false);
  if (line) {
    // For art 3, a row win from (2, 4) to (6, 4) gives rotation 90, width 10 and a length of four
    // pitches plus 10; a diagonal adds 15 instead.
    const WinLineGeometry g = LayOutWinLine(Board, start, end, CellPosition(start), CellPosition(end));
    RectTransform* rt = UI::RectOf(line);
    rt->anchoredPosition = {g.position.x, g.position.y};
    rt->SetLocalRotation(g.rotation);
    rt->sizeDelta = {g.width, g.length};
    line->fillAmount = 0;
    line->gameObject()->SetActive(true);
  }
  // The fill takes 0.1 s of delay plus 1 s, and LineDone then waits 0.5 s more, so the popup comes
  // about 1.6 s after a win but 0.5 s after a draw. The 1.2 s spark is over by then.
  TweenOptions fill;
  fill.Set(TweenKey::From, 0)
      .Set(TweenKey::To, 1)
      .Set(TweenKey::Duration, 1)
      .Set(TweenKey::Delay, 0.1f)
      .Set(TweenKey::UpdateOp, "FillLine")
      .Set(TweenKey::CompleteOp, "LineDone");
  if (!xWon) fill.Set(TweenKey::EaseName, "linear");
  TableTween::Run(gameObject(), TableTween::Kind::Value, fill);
  // Only an O win advances the campaign, O being the side the player has against the computer.
  if (!xWon && match_.IsCampain()) {
    if (MapTicTacToe* map = MapTicTacToe::instance.get()) {
      map->AdvanceCampaign();
    } else {
      Log::Warning("Tic-tac-toe: campaign won without its menu; the level is stored directly");
      // Without the menu, the stored level is loaded, advanced as for an O win and written back.
      Campaign campaign(Prefs::GetInt("LevelCampain", 0));
      campaign.AdvanceAfter(1, true);
      Prefs::SetInt("LevelCampain", campaign.LevelCampain());
    }
  }
  if (EffectWin) {
    EffectWin->SetColor(xWon ? kParticleX : kParticleO);
    const LocalPosition mid = CellPosition(start), other = CellPosition(end);
    // The burst sits midway between the end cells: for columns 2 to 6 of one row, over column 4.
    UI::RectOf(EffectWin.get())->anchoredPosition = {(mid.x + other.x) / 2, (mid.y + other.y) / 2};
    EffectWin->Play();
  }
  if (MoveEffect) {
    // The run may be reversed for the spark: a column win from row 1 to row 5 is travelled from
    // row 5 up to row 1.
    const SparkRun run = SparkDirection(start, end);
    const LocalPosition from = CellPosition(run.from), to = CellPosition(run.to);
    MoveEffect->SetActive(true);
    // Placed through the local position the move starts from at once (the anchored one reaches it only
    // at the next layout), so the spark leaves the "from" cell rather than where it last stopped.
    MoveEffect->transform()->localPosition = {from.x, from.y, 0};
    TableTween::Run(MoveEffect.get(), TableTween::Kind::Move,
                    TweenOptions()
                        .Set(TweenKey::To, Vec3(to.x, to.y, 0))
                        .Set(TweenKey::Duration, kSparkSeconds)
                        .Set(TweenKey::EaseName, "linear")
                        .Set(TweenKey::Local, true));
  }
}

// Picks the line from the match's result, because the tween passes only the fill amount.
void BoardController::FillLine(float amount) {
  Image* line = match_.Result() == MARK_X ? LineWinX.get() : LineWinO.get();
  if (line) line->fillAmount = amount;
}

void BoardController::LineDone() { StartCoroutine(DelayShowResult()); }

// Against the computer the fireworks need an O win; with two players they go off for any result, a
// draw included.
Routine BoardController::DelayShowResult() {
  if ((!match_.IsCom() || match_.Result() == MARK_O) && FireWork) FireWork->Play();
  co_await WaitForSeconds{kEndWait};
  if (ResultTicTacToe* popup = PopupResult.get()) {
    popup->OnGameOver(match_.Result(), match_.IsCom() ? "1" : "0");
  } else {
    Log::Error("Tic-tac-toe: no result popup to show the outcome");
  }
}

// Takes nothing back itself: it only asks for the video, and Undo runs when the reward arrives.
void BoardController::OnButtonUndo() {
  if (!match_.CanUndo()) return;
  if (PluginController* ads = PluginController::Instance.get()) {
    ads->XemVideo(RewardId::TicTacToeUndo);
  } else {
    Log::Warning("Tic-tac-toe undo: no ad service");
  }
}

void BoardController::Undo() {
  // The video was asked for while input was open; a reward that lands after the match ended or while
  // the computer is answering would take back moves the match has already moved past.
  if (!match_.CanTouch() || ComputerThinking()) {
    Log::Info("Tic-tac-toe undo arrived while no move can be taken back; ignored");
    return;
  }
  const UndoReport report = match_.Undo();
  // One undo may clear several cells; each is wiped singly, and the badges follow the side the
  // match reports.
  for (const Point& p : report.cleared)
    if (CellController* view = CellAt(p)) view->DrawUndo();
  if (report.badges == MARK_O) EffectChanceTurnO();
  if (report.badges == MARK_X) EffectChanceTurnX();
  // If the undo leaves the computer to open again, its opening is replayed with the usual pause.
  if (report.computerOpens) StartComputePlay();
}

void BoardController::OnButtonBack() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  if (MapTicTacToe* map = MapTicTacToe::instance.get()) map->Show();
  gameObject()->SetActive(false);
}

}  // namespace twelve::tictactoe
