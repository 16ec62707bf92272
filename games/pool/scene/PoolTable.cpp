// The fixed step runs the table, the rail and the guide; each frame eases the cue and the spin and runs the
// computer's timed shot, on scaled time so a paused app holds everything.
#include "games/pool/scene/PoolTable.h"

#include "games/pool/rules/CGlobal.h"
#include "games/pool/rules/TableData.h"
#include "games/pool/scene/PlayerController.h"
#include "games/pool/scene/ResultPool.h"
#include "games/pool/scene/SlidePanel.h"
#include "games/pool/scene/SoundManagerPool.h"
#include "games/pool/scene/TutorialHand.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"

namespace twelve::pool {

Ref<PoolTable> PoolTable::Instance;

PoolTable::PoolTable() : pool_(std::make_unique<CPool>()) {
  TableData::Apply(*pool_);
  TableData::ApplyBot(bot_);
  // The table is laid out before a break, so the first rack of a visit shows the ball-in-hand icon (the
  // rack reads the flags as they were before it).
  pool_->IsFirstShoot = true;
  pool_->Random = &random_;
  bot_.Random = &random_;
  controller_ = std::make_unique<PoolGameController>(*pool_, bot_);
  controller_->Events = this;
  pool_->Events = this;
  bot_.Events = this;
}

PoolTable::~PoolTable() = default;

void PoolTable::Awake() {
  if (!Instance) Instance = this;
}

void PoolTable::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// The table object is shown by the menu; its first frame starts the match. The tutorial's layout moves
// only the cue ball and ball 1, so the scene lays the other balls out of play, off the table, for it.
void PoolTable::Start() {
  if (CGlobal::PoolMode == EPoolMode::Tutorial) {
    for (int id = 2; id < kBallCount; ++id) {
      CBall& b = pool_->BallList[id];
      b.Reset();
      b.State = CBall::BallState::Pocket;
      b.Visible = false;
      b.SetAllPosition({40.0 + id, 40, 6});
    }
  }
  // The guide's objects start shown, as the tutorial (which has no turn change to show them) needs.
  controller_->Guide.Show();
  controller_->Start();
}

void PoolTable::StartGame() { controller_->StartGame(); }

void PoolTable::FixedUpdate() { controller_->FixedUpdate(); }

void PoolTable::Update() {
  double dt = Time::deltaTime();
  controller_->Update(dt, dt);
  // The tutorial hand shows only while the tutorial asks for aiming.
  if (TutorialHand* hand = TutorialFinger.get()) {
    bool show = pool_->PoolMode == EPoolMode::Tutorial && controller_->TutorialStep == 1 &&
                pool_->PoolState == CPool::EPoolState::CueRotate;
    if (show != hand->gameObject()->activeSelf()) show ? hand->Show() : hand->Hide();
  }
}

CVector3 PoolTable::WorldToTable(Vec3 world) const {
  GameObject* root = TableRoot.get();
  Vec3 local = root ? root->transform()->InverseTransformPoint(world) : world;
  return {local.x, local.y, 0};
}

Vec3 PoolTable::TableToWorld(const CVector3& table) const {
  Vec3 local(static_cast<float>(table.x), static_cast<float>(table.y), 0);
  GameObject* root = TableRoot.get();
  return root ? root->transform()->TransformPoint(local) : local;
}

void PoolTable::OnButtonBack() {
  // From a match back to the menu (the match object is kept); from the tutorial home.
  if (pool_->PoolMode == EPoolMode::Tutorial)
    ShellHooks::GoHome(false);
  else
    ShellHooks::LoadScene("PoolGame", false);
}

void PoolTable::OnButtonCues() {
  if (SoundManagerPool* s = SoundManagerPool::Instance.get()) s->PlaySoundButton();
}

void PoolTable::OnSound(EPoolSound sound, double volume) {
  SoundManagerPool* s = SoundManagerPool::Instance.get();
  if (!s) return;
  switch (sound) {
    case EPoolSound::Ball: s->PlaySingle(s->SfxBall, volume); break;
    case EPoolSound::Cushion: s->PlaySingle(s->SfxCushion, volume); break;
    case EPoolSound::CueWeak: s->PlaySingle(s->SfxCueWeak); break;
    case EPoolSound::CueStrong: s->PlaySingle(s->SfxCueStrong); break;
    case EPoolSound::Pocket: s->PlaySingle(s->SfxPocket, volume); break;
    case EPoolSound::Rack: s->PlaySingle(s->SfxRack, volume); break;
    case EPoolSound::Turn: s->PlaySingle(s->SfxTurn, volume); break;
    case EPoolSound::Button: s->PlaySoundButton(); break;
  }
}

void PoolTable::OnDebugLog(const std::string& line) { Log::Info("Pool: " + line); }

void PoolTable::OnLogEvent(const std::string& name) {
  ShellHooks::SendGameStart(name);
}

void PoolTable::OnPlayersChanged() {
  for (int i = 0; i < 2; ++i)
    if (PlayerController* p = PlayerList[i].get()) p->UpdateInfo(PoolGameController::GetPanel(i));
}

void PoolTable::OnTurnChanged() {
  for (int i = 0; i < 2; ++i)
    if (PlayerController* p = PlayerList[i].get()) p->SetTurn(PoolGameController::GetPanel(i).IsTurn, 0);
}

void PoolTable::OnShowPlayerPanels(bool show) {
  GameObject* panel = PanelPlayer.get();
  if (show) {
    if (panel) panel->SetActive(true);
    for (auto& p : PlayerList)
      if (p) p->gameObject()->SetActive(true);
    if (SlidePanel* slide = TweenPanelPlayer.get()) {
      slide->SetClosed();
      slide->PlayOpen();
    }
  } else {
    if (panel) panel->SetActive(false);
    for (auto& p : PlayerList)
      if (p) p->gameObject()->SetActive(false);
  }
}

void PoolTable::OnGameOver(int result, const std::string& winnerName) {
  OnPlayersChanged();  // the winner's new score shows while the popup is up
  if (ResultPool* popup = PopupResult.get()) popup->OnGameOver(result, winnerName);
}

void PoolTable::OnTutorialPassed() {
  Prefs::SetInt("TutorialPool", 1);
  ShellHooks::LoadScene("PoolGame", false);
}

void PoolTable::OnTutorialHint(int step, const std::string& text) {
  if (step == 1) {
    if (SlidePanel* s = TweenPanelLeft.get()) s->SetClosed();
    if (SlidePanel* s = TweenPanelPlayer.get()) s->SetClosed();
  }
  if (Text* t = TextTutorial.get()) {
    t->gameObject()->SetActive(true);
    t->text = text;
  }
  if (TutorialHand* hand = TutorialFinger.get()) step == 1 ? hand->Show() : hand->Hide();
}

}  // namespace twelve::pool
