// The fixed step runs the board; each frame runs the computer's timed steps, eases the cue and feeds the
// pointer to the shot input, on scaled time so a paused app holds everything.
#include "games/carrom/scene/CarromTable.h"

#include "games/carrom/rules/BoardData.h"
#include "games/carrom/scene/CarromPlayerView.h"
#include "games/carrom/scene/CarromSound.h"
#include "games/carrom/scene/ResultCarrom.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"

namespace twelve::carrom {

Ref<CarromTable> CarromTable::Instance;

namespace {

// The hints' texts and the hand's runs (board units).
constexpr const char* kHintMove = "Drag your finger to move the ball!";
constexpr const char* kHintShoot = "Drag and release to make a shoot!";

}  // namespace

// Builds the rules objects and ties them together. The board gets its data before the game
// controller is made on it, and the sides are set once that controller exists. The computer and
// the shot input keep plain pointers to the board and the game, which this table owns, so those
// two must not be replaced while the table lives.
CarromTable::CarromTable() : board_(std::make_unique<CarromBoard>()) {
  BoardData::Apply(*board_);
  BoardData::ApplyBot(bot_);
  BoardData::ApplyInput(input_);
  game_ = std::make_unique<CarromGameController>(*board_, &bot_);
  BoardData::ApplySides(*game_);
  board_->Events = this;
  game_->Events = this;
  bot_.Events = this;
  bot_.Pool = board_.get();
  bot_.Game = game_.get();
  bot_.Random = &random_;
  input_.Board = board_.get();
  input_.CarromGame = game_.get();
  input_.Events = this;
  // When the board resets its cue, the shot input resets with it and does not carry on from an old
  // aim.
  board_->OnResetCue = [this] { input_.ResetCue(); };
}

CarromTable::~CarromTable() = default;

void CarromTable::Awake() {
  if (!Instance) Instance = this;
}

void CarromTable::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Hiding the match (the menu's back) drops the computer's pending shot; the match itself stays as it is.
void CarromTable::OnDisable() {
  bot_.Cancel();
  // Clears the input's flags too, so a drag cut short by hiding the match is not still held when
  // it is shown again.
  input_.hold = input_.hideSlider = false;
}

void CarromTable::StartGame() {
  // On a screen of 9:16 or taller the board's width fills the screen's.
  if (Camera* cam = Camera::main()) {
    float aspect = cam->aspect();
    // The size is half the visible height, so dividing a fixed half width by the aspect keeps that
    // width in view: 0.5625 gives about 9.995 and 0.45 gives about 12.49. Wider screens keep the
    // size they have.
    if (aspect > 0 && aspect <= 0.5625f) cam->orthographicSize = 5.622189f / aspect;
  }
  // A player with nothing stored starts at hint 0. Only negative values are corrected here; others
  // go to the game as they are.
  int step = Prefs::GetInt(kTutStepKey, 0);
  if (step < 0) {
    Log::Warning(Log::Cat("Carrom: stored \"", kTutStepKey, "\" ", step, " is negative; the hints start again"));
    step = 0;
  }
  game_->StartGame(step);
}

CVector3 CarromTable::PointerOnBoard() {
  Camera* cam = Camera::main();
  Vec3 screen = Input::mousePosition();
  // Without a main camera the raw screen point is used. The depth is dropped in either case, as
  // the board lies in the plane z = 0.
  Vec3 world = cam ? cam->ScreenToWorldPoint(screen) : screen;
  return {world.x, world.y, 0};
}

void CarromTable::FixedUpdate() { board_->FixedUpdate(); }

void CarromTable::Update() {
  const double dt = Time::deltaTime();
  // The computer and the cue are updated even while the cue is hidden; only the pointer needs a
  // visible cue. With a zero dt these two get no time, and the return below keeps presses during a
  // pause from reaching the shot.
  bot_.Update(dt);
  board_->Cue.Update(dt);
  if (!board_->CueVisible || dt <= 0) return;
  PointerSample p;
  p.down = ::twelve::Input::GetMouseButtonDown(0);
  p.held = ::twelve::Input::GetMouseButtonHeld(0);
  p.up = ::twelve::Input::GetMouseButtonUp(0);
  p.point = PointerOnBoard();
  input_.Frame(p, Time::timeAsDouble(), dt);
}

// Gives null for a side other than 0 or 1, or for a panel that is not set, and the event handlers
// below then skip the call.
CarromPlayerView* CarromTable::Panel(int side) const {
  return side == 0 || side == 1 ? PlayerList[side].get() : nullptr;
}

// Passes the board's volume on for contacts, the rack and the turn; the two flicks and the button
// play at full volume before the shell's sound flag is applied.
void CarromTable::OnSound(ECarromSound sound, double volume) {
  CarromSound* s = CarromSound::Instance.get();
  if (!s) return;
  switch (sound) {
    case ECarromSound::Ball: s->PlaySingle(s->SfxBall, volume); break;
    case ECarromSound::Cushion: s->PlaySingle(s->SfxCushion, volume); break;
    case ECarromSound::CueWeak: s->PlaySingle(s->SfxCueWeak); break;
    case ECarromSound::CueStrong: s->PlaySingle(s->SfxCueStrong); break;
    case ECarromSound::Rack: s->PlaySingle(s->SfxRack, volume); break;
    case ECarromSound::Turn: s->PlaySingle(s->SfxTurn, volume); break;
    case ECarromSound::Button: s->PlaySoundButton(); break;
  }
}

void CarromTable::OnDebugLog(const std::string& line) { Log::Info("Carrom: " + line); }

void CarromTable::OnLogEvent(const std::string& name) {
  ShellHooks::SendGameStart(name);
}

void CarromTable::OnPlayersChanged() {
  for (int side = 0; side < 2; ++side)
    if (CarromPlayerView* p = Panel(side)) p->Show(game_->PlayerList[side]);
}

void CarromTable::OnSetTurn(int side, bool isPlay) {
  if (CarromPlayerView* p = Panel(side)) p->SetTurn(isPlay);
}

void CarromTable::OnShowSlider(int side) {
  if (CarromPlayerView* p = Panel(side)) p->ShowSlider();
}

void CarromTable::OnHideSlider(int side) {
  if (CarromPlayerView* p = Panel(side)) p->HideSlider();
}

// Restarts the hand on a one-second run that jumps back to its start and repeats. The old run is
// stopped first, or two loops would pull at the same hand. Positions are local to the Game object.
void CarromTable::MoveHand(Vec3 from, Vec3 to) {
  GameObject* hand = HandTut.get();
  if (!hand) return;
  TableTween::Stop(hand);
  hand->transform()->localPosition = from;
  TableTween::Run(hand, TableTween::Kind::Move,
                  TweenOptions()
                      .Set(TweenKey::To, to)
                      .Set(TweenKey::Duration, 1)
                      .Set(TweenKey::EaseName, "linear")
                      .Set(TweenKey::Loop, "restart")
                      .Set(TweenKey::Local, true));
}

void CarromTable::OnShowTut(int step, bool store) {
  // The stored step is what StartGame reads next time, so a player goes on from the last hint
  // stored.
  if (store) Prefs::SetInt(kTutStepKey, step);
  GameObject* hand = HandTut.get();
  Text* text = TextTut.get();
  switch (step) {
    case 0:
      if (hand) hand->SetActive(true);
      if (text) {
        text->gameObject()->SetActive(true);
        text->text = kHintMove;
      }
      MoveHand({2, -7.22f, 0}, {4, -7.22f, 0});
      break;
    case 1: {
      if (hand) hand->SetActive(true);
      if (text) {
        text->gameObject()->SetActive(true);
        text->text = kHintShoot;
      }
      // The hand stands 0.38 to the right of the striker and pulls down 1.83 units, from -3.77 to
      // -5.6. The striker's x is read once, so the run does not follow it if it moves later.
      float x = static_cast<float>(board_->Striker().Position.x) + 0.38f;
      MoveHand({x, -3.77f, 0}, {x, -5.6f, 0});
      break;
    }
    case 2:
      if (hand) {
        // The run loops without end, so it has to be stopped and not just hidden.
        TableTween::Stop(hand);
        hand->SetActive(false);
      }
      if (text) text->gameObject()->SetActive(false);
      break;
    default:
      break;
  }
}

void CarromTable::OnShowHintHand(bool show) {
  // Changes only whether the hand is seen; its run and the hint text are left alone.
  if (GameObject* hand = HandTut.get()) hand->SetActive(show);
}

void CarromTable::OnGameOver(int winnerSide, const std::string& winnerName) {
  // The final counts are drawn and both sliders put away before the popup is looked up, so this
  // happens even when there is no popup.
  OnPlayersChanged();
  OnHideSlider(0);
  OnHideSlider(1);
  ResultCarrom* popup = PopupResult.get();
  if (!popup) return;
  // Against the computer only side 0 is a person; in a two-player match either winner is.
  popup->PlayerWon = board_->PoolMode == EPoolMode::Single2 || winnerSide == 0;
  // Comes after PlayerWon is set, so the popup has the outcome when it opens.
  popup->OnGameOver(winnerSide, winnerName);
}

}  // namespace twelve::carrom
