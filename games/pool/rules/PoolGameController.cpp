// PoolGameController: match start, turns, the 8-ball rules and the control rules.
#include "games/pool/rules/PoolGameController.h"

#include <algorithm>

#include "games/pool/rules/CGlobal.h"

namespace twelve::pool {

namespace {
// Runs a pool match on top of a CPool table: it creates or reuses the match object in CGlobal,
// starts games, judges finished shots and passes the turn. The table reports the end of a shot
// through OnFinishShoot; in match modes that leads to EightBallRuleStep and then UpdateTurn, which
// sets the computer calculating when it is to play. Human input comes in through the pointer
// methods, gated by the table state, and a power bar release ends in Pool.Shoot. TargetBalls is
// taken when a turn begins, so fouls are judged by the target the shooter had then, even after the
// ball lists change.
bool IsMatchMode(EPoolMode m) { return m == EPoolMode::Single1 || m == EPoolMode::Single2; }
}  // namespace

PoolGameController::PoolGameController(CPool& pool, CBot& bot) : Pool(pool), Bot(bot) {
  // The handler captures this, so the controller must stay at one address until the destructor
  // clears it.
  Pool.OnFinishShoot = [this] { OnFinishShoot(); };
  Pool.IsLocalPlayerTurn = [] {
    // Looks the match up on each call, so it stays right when CreateSingleGame replaces the
    // object; without a match it answers false.
    const auto& g = CGlobal::GameLogic;
    return g && g->Turn == g->Me;
  };
  Bot.Pool = &Pool;
}

PoolGameController::~PoolGameController() {
  Pool.OnFinishShoot = nullptr;
  Pool.IsLocalPlayerTurn = nullptr;
  Bot.Cancel();
}

bool PoolGameController::ShouldStartTutorial(int storedTutorialPool) {
  if (storedTutorialPool != 0) return false;
  CGlobal::PoolMode = EPoolMode::Tutorial;
  return true;
}

void PoolGameController::SelectMode(bool againstComputer) {
  // Before the first game there is no match to clear, so only the mode is stored and Start creates
  // the match later.
  if (auto& g = CGlobal::GameLogic) {
    g->LastWinner = nullptr;
    g->Turn = g->Me;
    for (CPoolClient& pc : g->PoolClientList)
      if (pc.GameClient) pc.GameClient->Score = 0;
  }
  CGlobal::PoolMode = againstComputer ? EPoolMode::Single1 : EPoolMode::Single2;
}

void PoolGameController::Start() {
  // The tutorial does not return here: it still gets a match object and passes through StartGame,
  // which resets the table again but begins no turn.
  if (CGlobal::PoolMode == EPoolMode::Tutorial) TutorialStart();
  bool bot = CGlobal::PoolMode == EPoolMode::Single1;
  if (auto& g = CGlobal::GameLogic; g && g->GameClientList.size() >= 2) {
    CGameClient& second = *g->GameClientList[1];
    second.RealName = bot ? "AI" : "PLAYER 2";
    second.IsBot = bot;
  } else {
    CreateSingleGame(bot);
  }
  StartGame();
}

void PoolGameController::CreateSingleGame(bool bot) {
  CGlobal::ClientStage = 2;
  CGlobal::GameLogic = std::make_unique<CPoolGame>();
  CPoolGame& g = *CGlobal::GameLogic;
  g.Create(9, 0, 0);
  g.GameId = 0;
  g.GameStage = 4;
  for (int chair = 0; chair < 2; ++chair) {
    if (g.AddGameClient(chair) < 0) continue;
    CGameClient& c = *g.GameClientList[chair];
    c.ClientId = chair;
    c.AccountId = chair;
    c.RealName = chair == 0 ? "PLAYER 1" : "PLAYER 2";
    c.UserName = "Player" + std::to_string(chair + 1);
    c.Level = 1;
    c.Chair = chair;
    c.Sex = 1;
    c.IsBot = false;
  }
  // These are raw pointers to players held by GameClientList, so they are valid only while this
  // match keeps those clients.
  g.Me = g.Owner = g.Turn = g.GameClientList[0].get();
  if (bot) {
    g.GameClientList[1]->IsBot = true;
    g.GameClientList[1]->RealName = "AI";
  }
}

void PoolGameController::StartGame() {
  CPoolGame* g = CGlobal::GameLogic.get();
  if (!g) return;
  // Comes first so that a shot still pending from the previous game cannot strike the new rack.
  Bot.Cancel();
  gameOver_ = false;
  g->StartGame();
  Pool.PoolMode = CGlobal::PoolMode;
  Pool.Reset();
  if (Events) Events->OnLogEvent("Play_Pool8Ball");
  if (IsMatchMode(Pool.PoolMode)) {
    if (Events) {
      Events->OnShowPlayerPanels(true);
      Events->OnPlayersChanged();
    }
    UpdateTurn();
  } else if (Events) {
    Events->OnShowPlayerPanels(false);
  }
}

void PoolGameController::UpdateTurn(float, int cueId, int levelForce, int levelAim, int levelSpin) {
  CPoolGame* g = CGlobal::GameLogic.get();
  if (!g) return;
  if (CPoolClient* pc = g->PoolClientOf(g->Turn)) {
    // Both the table and the rules get the target here; the rule step may change pc->TargetId
    // later, but TargetBalls holds until the next turn.
    Pool.TargetId = TargetBalls = pc->TargetId;
    pc->CueInfo.Id = cueId;
    pc->CueInfo.LevelForce = levelForce;
    pc->CueInfo.LevelAim = levelAim;
    pc->CueInfo.LevelSpin = levelSpin;
  }
  Pool.Spin.Visible = false;
  // Reset also clears IsPointerDown, and the next line clears the cue's flag, so a touch held over
  // from the last turn can neither aim nor shoot in this one.
  Pool.Force.Reset();
  IsMoveBall0 = cuePointerDown_ = false;
  CueGuideHidden = false;
  Guide.Show();
  if (Events) Events->OnTurnChanged();
  Pool.PlaySound(EPoolSound::Turn, 1);
  if (g->Turn != g->Me && Pool.PoolMode == EPoolMode::Single1) {
    if (CPoolClient* pc = g->PoolClientOf(g->Turn)) Bot.CalculateShoot(*pc);
  }
}

void PoolGameController::OnFinishShoot() {
  switch (Pool.PoolMode) {
    case EPoolMode::Single1:
    case EPoolMode::Single2:
      EightBallRuleStep();
      break;
    case EPoolMode::Tutorial:
      // Only ball 1 is tested, so the tutorial passes even if other balls went down with it.
      if (Pool.CheckBallFall(1)) {
        if (Events) Events->OnTutorialPassed();
      } else {
        TutorialRestart();
      }
      break;
    default:
      break;
  }
}

// The order matters: the cue ball returns, the groups are assigned or trimmed, the shot is judged,
// and only then does the turn pass. IsFirstShoot is cleared last because the foul check and the
// eight ball's return still read it.
void PoolGameController::EightBallRuleStep() {
  CPoolGame* g = CGlobal::GameLogic.get();
  if (!g || !g->Turn) return;
  CGameClient* shooter = g->Turn;
  CGameClient* other = g->GetNextClient(shooter);
  CPool& p = Pool;

  if (p.CheckBallFall(kCueBall)) p.RestoreBall0();

  if (p.IsFirstFall && !p.BallsFall.empty()) {
    int first = p.BallsFall[0];
    int start = 0;
    // The first ball down picks the shooter's group and 10 - start gives the other player the
    // opposite one: {11, 3} gives 9 and 1. If the eight fell first the second ball decides, so {8,
    // 12} gives stripes; the eight alone assigns nothing.
    if (first > 8) start = kTargetStripes;
    else if (first == 8) start = p.BallsFall.size() > 1 ? (p.BallsFall[1] >= 9 ? kTargetStripes : kTargetSolids) : 0;
    else start = kTargetSolids;
    if (start != 0) {
      InitPlayerBallList(shooter, start);
      InitPlayerBallList(other, 10 - start);
    }
  } else if (p.HasBallFall() && !p.IsFirstShoot) {
    // Both lists are trimmed, since a shot can pot the opponent's balls too.
    RemovePlayerBallFall(shooter);
    RemovePlayerBallFall(other);
  }
  if (Events) Events->OnPlayersChanged();

  CGameClient* next = other;
  if (CheckShootNice()) {
    p.IsShootFoul = false;
    // After a legal shot the eight can be down only on the opening shot, because later
    // CheckShootFoul reports Ball8Fall; it goes back on the table and the shooter continues.
    if (p.CheckBallFall(kEightBall)) p.RestoreBall8();
    next = shooter;
  } else {
    switch (CheckShootFoul()) {
      case EShootFoul::Ball8Fall: {
        p.IsShootFoul = true;
        CPoolClient* pc = g->PoolClientOf(shooter);
        // TargetId has already been updated above, so potting the last group ball and the eight in
        // one shot wins, while losing the cue ball with the eight gives the game to the opponent.
        bool wins = pc && pc->TargetId == kTargetEight && !p.CheckBallFall(kCueBall);
        shooter->Ranking = wins ? 1 : 2;
        if (other) other->Ranking = wins ? 2 : 1;
        GameOver();
        return;
      }
      case EShootFoul::None:
        p.IsShootFoul = false;
        break;
      default:
        p.IsShootFoul = true;
        if (p.IsFirstShoot && p.CheckBallFall(kEightBall)) p.RestoreBall8();
        break;
    }
  }
  // Without a second player next is null and the turn stays where it was.
  if (next) g->Turn = next;
  UpdateTurn();
  p.IsFirstShoot = false;
  // CanHumanControl and the drag handlers test for this state, so it is what reopens the controls
  // after a shot.
  p.SetTableState(CPool::EPoolState::CueRotate);
}

// The first matching test wins. The eight ball comes before the cue ball because its fall ends the
// game, and the caller then looks at the cue ball itself. An open target accepts any first
// contact, the eight included; with target 9, touching 8 first is TouchWrongBall.
PoolGameController::EShootFoul PoolGameController::CheckShootFoul() const {
  const CPool& p = Pool;
  if (p.CheckBallFall(kEightBall) && !p.IsFirstShoot) return EShootFoul::Ball8Fall;
  if (p.CheckBallFall(kCueBall)) return EShootFoul::Ball0Fall;
  int T = TargetBalls, f = p.FirstTouchId;
  if ((T == kTargetStripes && f <= 8) || (T == kTargetEight && f != 8) || (T == kTargetSolids && f >= 8))
    return EShootFoul::TouchWrongBall;
  if (!p.IsTouchBall) return EShootFoul::DontTouchBall;
  // Once a permitted ball has been touched, the shot still needs a cushion contact or a potted
  // ball to be legal.
  if (p.IsTouchCushion || p.HasBallFall()) return EShootFoul::None;
  return EShootFoul::DontTouchCushion;
}

// Decides whether the shooter goes on. With solids as target, a legal shot that pots {3, 12} is no
// foul but still passes the turn, because 12 is outside the group.
bool PoolGameController::CheckShootNice() const {
  return CheckShootFoul() == EShootFoul::None && Pool.HasBallFall() && !Pool.CheckBallFall(kCueBall) &&
         !HasBallFallWrong();
}

bool PoolGameController::HasBallFallWrong() const {
  int T = TargetBalls;
  return std::any_of(Pool.BallsFall.begin(), Pool.BallsFall.end(), [T](int id) {
    switch (T) {
      case kTargetSolids: return id >= 8;
      case kTargetStripes: return id <= 8;
      case kTargetEight: return id != 8;
      default: return false;
    }
  });
}

void PoolGameController::InitPlayerBallList(CGameClient* client, int startIndex) {
  CPoolGame* g = CGlobal::GameLogic.get();
  CPoolClient* pc = g ? g->PoolClientOf(client) : nullptr;
  if (!pc) return;
  pc->TargetId = startIndex;
  // Covers 1 to 7 or 9 to 15 and leaves out balls already potted. Ids are appended, so the list
  // must be empty on entry.
  for (int id = startIndex; id <= startIndex + 6; ++id)
    if (!Pool.CheckBallInPocket(id)) pc->BallList.emplace_back(id);
  // A group already cleared when it is assigned goes straight to the eight ball.
  if (pc->BallList.empty()) {
    pc->BallList.emplace_back(kEightBall);
    pc->TargetId = kTargetEight;
  }
}

void PoolGameController::RemovePlayerBallFall(CGameClient* client) {
  CPoolGame* g = CGlobal::GameLogic.get();
  CPoolClient* pc = g ? g->PoolClientOf(client) : nullptr;
  // A player on the eight keeps {8}; its fall is settled in EightBallRuleStep.
  if (!pc || pc->TargetId == kTargetEight) return;
  std::erase_if(pc->BallList, [this](const CBallInfo& b) { return Pool.CheckBallFall(b.Id); });
  if (pc->BallList.empty()) {
    pc->BallList.emplace_back(kEightBall);
    pc->TargetId = kTargetEight;
  }
}

// Expects the caller to have set both rankings: the player ranked 1 becomes LastWinner and gains a
// point. The event carries the rank of Me, not the winner's, next to the winner's name.
void PoolGameController::GameOver() {
  CPoolGame* g = CGlobal::GameLogic.get();
  if (!g) return;
  for (CPoolClient& pc : g->PoolClientList) {
    if (pc.GameClient && pc.GameClient->Ranking == 1) {
      g->LastWinner = pc.GameClient;
      ++pc.GameClient->Score;
    }
  }
  gameOver_ = true;
  Pool.SetTableState(CPool::EPoolState::None);
  if (Events && g->Me && g->LastWinner) Events->OnGameOver(g->Me->Ranking, g->LastWinner->RealName);
}

void PoolGameController::TutorialStart() {
  Log("Start tutorial");
  Pool.PoolMode = EPoolMode::Tutorial;
  Pool.Reset();
  TutorialStep = 1;
  if (Events) Events->OnTutorialHint(1, "Drag your finger to move the cue!");
}

// TutorialStep is left as it is, so a retry after a miss does not go back to the aiming step.
void PoolGameController::TutorialRestart() {
  Pool.PoolMode = EPoolMode::Tutorial;
  Pool.Reset();
  Pool.ShowForceBar(true);
}

void PoolGameController::ShowTutorialForce() {
  TutorialStep = 2;
  if (Events) Events->OnTutorialHint(2, "Drag and release the power bar\nto make a shoot!");
  Pool.ShowForceBar(false);
}

void PoolGameController::FixedUpdate() {
  Pool.FixedUpdate();
  // Runs after the table so the guide sees this step's positions; CueDrag and CuePointerUp read
  // its contact ball.
  Guide.Update(Pool, TargetBalls);
}

void PoolGameController::Update(double dt, double frameDt) {
  Pool.Cue.Update(frameDt);
  Pool.Spin.Update(frameDt);
  Bot.Update(dt, frameDt);
}

PlayerPanel PoolGameController::GetPanel(int index) {
  PlayerPanel panel;
  CPoolGame* g = CGlobal::GameLogic.get();
  // Without a match, or for an index other than 0 and 1, the panel is returned with Valid false.
  if (!g || !g->Me || (index != 0 && index != 1)) return panel;
  CGameClient* c = index == 0 ? g->Me : g->GetNextClient(g->Me);
  if (!c) return panel;
  panel.Valid = true;
  panel.Name = c->RealName;
  panel.Score = c->Score;
  panel.IsBot = c->IsBot;
  panel.IsTurn = g->Turn == c;
  panel.Alpha = panel.IsTurn ? 1.0f : 0.2f;
  if (const CPoolClient* pc = g->PoolClientOf(c))
    for (const CBallInfo& b : pc->BallList) panel.BallSlots.push_back(b.Id);
  return panel;
}

// --- Human controls ---

bool PoolGameController::CanHumanControl() const {
  if (Pool.PoolState != CPool::EPoolState::CueRotate) return false;
  const CPoolGame* g = CGlobal::GameLogic.get();
  // In Single2 both players use these controls, so either turn passes; Single1 and Online admit
  // only the turn of Me.
  bool computerTurn = (Pool.PoolMode == EPoolMode::Single1 || Pool.PoolMode == EPoolMode::Online) && g &&
                      g->Turn != g->Me;
  return !computerTurn;
}

void PoolGameController::CuePointerDown(const CVector3& touch) {
  if (!CanHumanControl()) return;
  cuePointerDown_ = true;
  pointerDownPos_ = {touch.x, touch.y, 0};
  // With ball in hand, a touch within one unit of the cue ball picks it up; any other touch starts
  // aiming.
  if ((pointerDownPos_ - Pool.BallList[kCueBall].Position).magnitude() <= 1 && IsBallInHand()) {
    IsMoveBall0 = true;
    MoveBall0(pointerDownPos_);
    Pool.HideHand();
  } else {
    IsMoveBall0 = false;
    startAngle_ = Pool.Cue.Angle;
  }
}

void PoolGameController::CueDrag(const CVector3& touch) {
  if (!cuePointerDown_ || Pool.PoolState != CPool::EPoolState::CueRotate) return;
  CVector3 t(touch.x, touch.y, 0);
  if (IsMoveBall0) {
    MoveBall0(t);
    return;
  }
  CVector3 C = Pool.Cue.DrawPosition(Pool.BallList[kCueBall].Position);
  // Measures the finger's sweep around the drawn cue since the last event. A sweep of 10 degrees
  // turns the cue by 13, or by 2 while the guide rests on a permitted ball.
  double delta = CVector3::SignedAngle(pointerDownPos_ - C, t - C, {0, 0, 1}) * 1.3;
  if (Guide.IsColliseBall && Guide.ColliseBallId != -1) {
    int id = Guide.ColliseBallId;
    bool legal = TargetBalls == kTargetSolids ? id < 8
                 : TargetBalls == kTargetStripes ? id > 8
                 : TargetBalls == kTargetEight ? id == 8
                                                 : true;
    if (legal) delta /= 6.5;  // finer aim while the guide rests on a ball the shooter may hit
  }
  startAngle_ += delta;
  Pool.Cue.SetRotate(startAngle_, false);
  // Moving the reference along makes each event add only its own sweep, so the finer rate applies
  // just to the part made over a ball.
  pointerDownPos_ = t;
}

void PoolGameController::CuePointerUp(const CVector3& touch) {
  if (!cuePointerDown_ || Pool.PoolState != CPool::EPoolState::CueRotate) return;
  // Must come before ShowCue and Guide.Show, because MoveBall0 hides both again.
  if (IsMoveBall0) MoveBall0({touch.x, touch.y, 0});
  cuePointerDown_ = false;
  IsMoveBall0 = false;
  CueGuideHidden = false;
  Pool.ShowCue();
  Guide.Show();
  if (Pool.PoolMode == EPoolMode::Tutorial && Guide.IsColliseBall && TutorialStep == 1) ShowTutorialForce();
}

bool PoolGameController::MoveBall0(const CVector3& position) {
  float x, y, w, h;
  CPool::BallInHandRect(Pool.IsFirstShoot, x, y, w, h);
  CVector3 p(std::clamp(position.x, static_cast<double>(x), static_cast<double>(x + w)),
             std::clamp(position.y, static_cast<double>(y), static_cast<double>(y + h)), 0);
  // A refused spot leaves the ball at its last accepted place, while the cue and guide are hidden
  // either way.
  bool placed = Pool.CanPlaceBall0(p);
  if (placed) Pool.SetBallPosition(kCueBall, p);
  CueGuideHidden = true;
  Pool.HideCue();
  Guide.Hide();
  return placed;
}

void PoolGameController::PowerPointerDown(double screenY) {
  // A hidden bar takes no touches: in the tutorial it appears only once the cue rests on the ball.
  if (!CanHumanControl() || !Pool.Force.Visible) return;
  Pool.Force.ShowForce(false);
  Pool.Force.PointerDownY = screenY;
  // PowerDrag and PowerPointerUp do nothing unless this flag was set here.
  Pool.Force.IsPointerDown = true;
  Pool.Force.UpdateObjectPower(0);
}

void PoolGameController::PowerDrag(double screenY) {
  ForceController& f = Pool.Force;
  if (Pool.PoolState != CPool::EPoolState::CueRotate || !f.IsPointerDown) return;
  double pull = f.Pull(screenY);
  if (pull > f.MinDistance) {
    pull = std::min(pull, f.MaxDistance);
    Pool.Cue.SetCharge(f.ChargeFor(pull));
    f.UpdateObjectPower(pull / f.MaxDistance);
  } else {
    // A short pull moves only the knob, and an upward one counts as 0.
    f.UpdateObjectPower(std::max(pull, 0.0) / f.MaxDistance);
  }
}

bool PoolGameController::PowerPointerUp(double screenY, double frameDt) {
  ForceController& f = Pool.Force;
  if (Pool.PoolState != CPool::EPoolState::CueRotate || !f.IsPointerDown) return false;
  f.IsPointerDown = false;
  double ratio = f.ReleaseRatio(f.Pull(screenY));
  // A pull of MinDistance or less cancels the shot: the knob returns to rest and the player can
  // try again.
  if (ratio <= 0) {
    f.UpdateObjectPower(0);
    return false;
  }
  Pool.Shoot(Pool.Cue.ShotForce(ratio), frameDt);
  // Moving shuts the human controls until the rule step sets CueRotate again.
  Pool.SetTableState(CPool::EPoolState::Moving);
  f.UpdateObjectPower(ratio);
  Pool.PlaySound(ratio > 0.5 ? EPoolSound::CueStrong : EPoolSound::CueWeak, 1);
  return true;
}

void PoolGameController::SpinPointerDown(const CVector2& touch) {
  if (CanHumanControl()) Pool.Spin.PointerDown(touch);
}

void PoolGameController::SpinDrag(const CVector2& touch) {
  if (CanHumanControl()) Pool.Spin.Drag(touch);
}

void PoolGameController::SpinPointerUp() {
  if (CanHumanControl()) Pool.Spin.PointerUp();
}

}  // namespace twelve::pool
