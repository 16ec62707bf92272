// One bottle and its pour animation (see BottleController.h).
#include "games/watersort/scene/BottleController.h"

#include <algorithm>
#include <cmath>

#include "games/common/scene/BurstEffect.h"
#include "games/watersort/rules/PourMotion.h"
#include "games/watersort/scene/Data.h"
#include "games/watersort/scene/GameWaterSort.h"
#include "games/watersort/scene/WaterEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/SettingController.h"
#include "shell/SoundController.h"

namespace twelve::watersort {

namespace {

Data* Tables() { return Data::Instance.get(); }

// White stands in while the scene has no Data, so a bottle can be filled before the tables exist.
Color ColourOf(int id) { return Tables() ? Tables()->ColourOf(id) : Color::White(); }

void SetUnitScale(Image* unit, float y) {
  if (unit) unit->transform()->localScale = {1, y, 1};
}

}  // namespace

// Raise, flight and stream are stopped together because each can still be writing to this bottle
// or its stream image after the pour that started it was cut short.
void BottleController::StopMotions() {
  raise_.Stop();
  flight_.Stop();
  stream_.Stop();
}

void BottleController::OnDestroy() { StopMotions(); }

// Brings the bottle back to empty, upright and idle, whatever step a pour had reached. It also
// empties the contents, so a level has to call it before pushing units with SetWaterAt, not after.
void BottleController::Reset() {
  StopMotions();
  // Ends a StarRoutine still waiting, so stars of the last level do not play over the new one.
  StopAllCoroutines();
  IsFall = IsUsing = IsDone = IsTangNuoc = false;
  waitingHome_ = false;
  CurrentWater = 0;
  TimePlus = 0;
  AnimEnabled = true;
  Speed = 1;
  Anim.SetStatus(0);
  // A step of no time, with the returned event dropped, so resetting the clip cannot start or end
  // a pour.
  Anim.Advance(0, 0);
  if (Body) Body->SetLocalRotation(0);
  // A pour cut short by a restart leaves no mirrored bottle behind.
  Mirror(false);
  if (Button) Button->SetActive(true);
  ShowStream(false);
  if (EffectSong) EffectSong->gameObject()->SetActive(false);
  if (AnimSao) AnimSao->Stop();
  StackWaterData = Bottle();
  for (const Ref<Image>& unit : ListWater)
    if (unit) {
      unit->gameObject()->SetActive(false);
      // A growth cut short leaves a sprite partly flattened; full height is restored while it is
      // hidden.
      SetUnitScale(unit.get(), 1);
    }
  Group = 0;
}

void BottleController::SetImageBottle() {
  if (!ImageBottle) return;
  if (Tables()) ImageBottle->sprite = Tables()->Skin(SettingController::SelectCube);
  ImageBottle->transform()->SetLocalRotation(0);
}

// The raise, the lowering and the flight home all measure from FirstPosition, so placing the
// bottle has to move its home as well.
void BottleController::SetLocalPosition(Vec3 p) {
  transform()->localPosition = p;
  FirstPosition = p;
}

// The sign of x belongs to Mirror. A new scale of 0.8 set during a mirrored pour therefore becomes
// x = -0.8, and the bottle does not flip over in mid-air.
void BottleController::SetScale(Vec3 s) {
  const float x = std::abs(s.x);
  transform()->localScale = {mirrored_ ? -x : x, s.y, s.z};
}

Vec3 BottleController::GetLocalPosition() const { return transform()->localPosition; }

void BottleController::SetActive(bool on) { gameObject()->SetActive(on); }

void BottleController::Mirror(bool on) {
  if (mirrored_ == on) return;
  mirrored_ = on;
  Vec3& s = transform()->localScale;
  s.x = on ? -std::abs(s.x) : std::abs(s.x);
}

// Contents and display change together here, unlike in SetDataWaterAt. Taking a unit off lowers
// CurrentWater first and then uses it as the index: with 3 units shown it becomes 2, and sprite 2,
// the top one, is hidden.
void BottleController::SetWaterAt(int ColorIndex, bool AddWater, bool An) {
  if (!AddWater) {
    StackWaterData.Pop();
    CurrentWater = std::max(0, CurrentWater - 1);
    if (CurrentWater < static_cast<int>(ListWater.size()) && ListWater[CurrentWater])
      ListWater[CurrentWater]->gameObject()->SetActive(false);
    return;
  }
  // Read before the push, because the count before it is the index of the new unit's sprite. A
  // refused push leaves sprites and CurrentWater untouched.
  const int slot = StackWaterData.Count();
  if (!StackWaterData.Push(ColorIndex)) return;
  if (slot < static_cast<int>(ListWater.size()) && ListWater[slot]) {
    Image* unit = ListWater[slot].get();
    unit->gameObject()->SetActive(true);
    unit->color = ColourOf(ColorIndex);
    SetUnitScale(unit, An ? 0 : 1);
  }
  ++CurrentWater;
}

// Opens a gap between contents and display that the animation closes later. A popped unit's sprite
// stays visible until HetNuoc hides it. A pushed unit does not raise CurrentWater: a target
// showing 1 unit that takes 2 has a count of 3 and CurrentWater 1, and that difference is what
// UpdateGrowth works off.
void BottleController::SetDataWaterAt(int ColorIndex, bool AddWater, bool An) {
  if (!AddWater) {
    StackWaterData.Pop();
    CurrentWater = std::max(0, CurrentWater - 1);
    return;
  }
  const int slot = StackWaterData.Count();
  if (!StackWaterData.Push(ColorIndex)) return;
  const Color colour = ColourOf(ColorIndex);
  if (slot < static_cast<int>(ListWater.size()) && ListWater[slot]) {
    ListWater[slot]->color = colour;
    if (An) SetUnitScale(ListWater[slot].get(), 0);
  }
  if (EffectSong) EffectSong->SetColor(colour);
}

// Raised and lowered against the home position, so a tap that cuts the other move short never leaves
// the bottle drifting away from its place.
void BottleController::NhacBinh() {
  raise_.Stop();
  raise_ = Motions::MoveLocal(transform(), FirstPosition + Vec3{0, kRaise, 0}, kRaiseSeconds).Eased(EaseKind::Linear);
}

void BottleController::DatBinh() {
  raise_.Stop();
  raise_ = Motions::MoveLocal(transform(), FirstPosition, kRaiseSeconds).Eased(EaseKind::Linear);
}

// The raise is stopped first because it moves the same local position as the flight. The time is
// kept in TimeBack for the way home, and a mirrored bottle stays mirrored until FinishUpright.
void BottleController::MoveTo(Vec3 position, float time, bool benPhai) {
  raise_.Stop();
  BenPhai = benPhai;
  TimeBack = time;
  if (BenPhai) Mirror(true);
  flight_.Stop();
  flight_ = Motions::MoveLocal(transform(), position, time).Eased(EaseKind::Linear);
}

// Has to run before the units change bottles: the target's depth, the source's count and the top
// colour are all read as they were before the pour. The button goes off and IsUsing goes up, so
// taps are ignored until FinishUpright.
void BottleController::UseEffectRotNuoc(int count, BottleController* bottleNhan) {
  if (Button) Button->SetActive(false);
  Speed = 1;
  BottleNhan = bottleNhan;
  depth = bottleNhan ? bottleNhan->StackWaterData.Count() : 0;
  countWater = count;
  const int units = StackWaterData.Count();
  ColorWater = ColourOf(StackWaterData.Top());
  if (EffectSong) {
    EffectSong->SetColor(ColorWater);
    EffectSong->gameObject()->SetActive(true);
    // The surface moves to the mark for what will be left: 4 units pouring 3 go to mark 1.
    const int keep = std::clamp(units - count, 0, static_cast<int>(ListMoNeo.size()) - 1);
    if (!ListMoNeo.empty()) EffectSong->MoveUp(ListMoNeo[keep].get());
  }
  SetSorting(1);
  IsUsing = true;
  if (const int status = TiltStatus(count, units); status != 0) Anim.SetStatus(status);
}

// Runs on the tilt's event, once per pour. HetNuoc clears IsFall, but IsDrink stays set until the
// bottle has finished, so a repeat of the event while the clip runs backwards starts no second
// stream.
void BottleController::PlayWaterFall() {
  if (IsFall || IsDrink) return;
  Speed = kPourSpeed;
  GameWaterSort* game = GameWaterSort::Instance.get();
  float length = 0;
  if (game) {
    // The units have already moved, so k is what the source keeps, while depth is what the target
    // held before. A source of 3 pouring 2 onto 1 unit gives k = 1 and depth = 1. A missing table
    // entry leaves only the extra length.
    const int k = StackWaterData.Count();
    if (k >= 0 && k < static_cast<int>(game->ListSizeDepth.size())) {
      const std::vector<int>& lengths = game->ListSizeDepth[k];
      if (depth >= 0 && depth < static_cast<int>(lengths.size())) length = static_cast<float>(lengths[depth]);
    }
    length += StreamExtraLength(game->MaxBottle);
  }
  if (WaterFall) {
    WaterFall->fillOrigin = 1;  // from the top: the water leaves the mouth first
    WaterFall->fillAmount = 0;
    WaterFall->color = ColorWater;
    UI::RectOf(WaterFall.get())->sizeDelta = {kStreamWidth, length};
  }
  IsDrink = IsFall = true;
  if (ParentWaterFall) {
    // The lengths are in bottle units: the stream takes the bottle's scale, never its mirroring.
    const float scale = std::abs(transform()->localScale.y);
    ParentWaterFall->localScale = {scale, scale, 1};
  }
  ShowStream(true);
  FollowMouth();
  Ref<BottleController> self(this);
  stream_ = Motions::Number(0, 1, kStreamSeconds, [self](float v) {
              if (self) self->FillWaterFall(v);
            })
                .Eased(EaseKind::Linear)
                .OwnedBy(gameObject())
                .WhenDone([self] {
                  if (self) self->DoneNuocChay();
                });
}

void BottleController::FillWaterFall(float value) {
  if (WaterFall) WaterFall->fillAmount = value;
}

// The stream has reached the target, and only now does the target begin to show its new units.
void BottleController::DoneNuocChay() {
  if (BottleNhan) BottleNhan->EffectNhanNuoc();
  if (SoundController::Instance) SoundController::Instance->PlaySoundLoopRot();
}

// Starts the growth from the first unit not yet shown, flattened to height 0. The target's own
// tilt clip is held through AnimEnabled until UpdateGrowth has shown everything.
void BottleController::EffectNhanNuoc() {
  if (IsTangNuoc) return;  // the running growth takes the new units too
  // A stream that arrives after the growth has shown every unit has nothing left to grow.
  if (CurrentWater >= StackWaterData.Count()) return;
  if (CurrentWater < static_cast<int>(ListWater.size())) SetUnitScale(ListWater[CurrentWater].get(), 0);
  StartScale = {1, 0, 0};
  AnimEnabled = false;
  IsTangNuoc = true;
  TimePlus = 0;
  if (EffectSong && CurrentWater < static_cast<int>(ListMoNeo.size())) {
    EffectSong->gameObject()->SetActive(true);
    EffectSong->LanDauNhanNuoc(ListMoNeo[CurrentWater].get());
  }
}

// The tilt reports that the poured units have left. Clearing IsFall stops the stream from
// following the mouth, and the sprites above the remaining count are hidden: after pouring 3 of 4,
// remaining is 1 and sprites 1 to 3 go.
void BottleController::HetNuoc() {
  if (!IsFall) return;
  IsFall = false;
  if (WaterFall) WaterFall->fillOrigin = 0;  // the stream's tail falls away from the mouth
  const int remaining = StackWaterData.Count();
  for (int k = remaining; k < remaining + countWater && k < static_cast<int>(ListWater.size()); ++k)
    if (ListWater[k]) ListWater[k]->gameObject()->SetActive(false);
  Ref<BottleController> self(this);
  // The filling tween writes the same fillAmount, so it must not run beside the emptying one.
  stream_.Stop();
  stream_ = Motions::Number(1, 0, kStreamSeconds, [self](float v) {
              if (self) self->FillWaterFall(v);
            })
                .Eased(EaseKind::Linear)
                .OwnedBy(gameObject())
                .WhenDone([self] {
                  if (self) self->DoneHetNuoc();
                });
}

void BottleController::DoneHetNuoc() {
  Speed = kBackSpeed;
  Ref<BottleController> self(this);
  flight_.Stop();
  flight_ = Motions::MoveLocal(transform(), FirstPosition, TimeBack * kHomeStretch)
                .After(kHomeDelay)
                .Eased(EaseKind::Linear)
                .WhenDone([self] {
                  if (self && self->waitingHome_) self->FinishUpright();
                });
  if (EffectSong) EffectSong->gameObject()->SetActive(false);
}

void BottleController::DoneRotNguoc() {
  // Without a stream in this pour there is nothing to finish, so the event is ignored.
  if (!IsDrink) return;
  // Upright again: the pour ends once the bottle is also home, so a tap never catches it in flight.
  if (flight_.Running()) {
    waitingHome_ = true;
    return;
  }
  FinishUpright();
}

// Hands the bottle back to the player: the button returns, IsUsing falls and the stream is hidden.
// The mirroring is undone here and not earlier, since flipping x while tilted or in flight would
// make the bottle jump.
void BottleController::FinishUpright() {
  waitingHome_ = false;
  IsDrink = false;
  Anim.SetStatus(0);
  if (Body) Body->SetLocalRotation(0);
  if (Button) Button->SetActive(true);
  SetSorting(0);
  IsUsing = false;
  ShowStream(false);
  if (BenPhai) Mirror(false);
  BenPhai = false;
}

void BottleController::ReHome(Vec3 home, float scale, bool raised) {
  FirstPosition = home;
  SetScale({scale, scale, scale});
  if (IsUsing) {
    // Pouring: DoneHetNuoc flies to the new home; a flight home already under way turns there.
    if (Speed < 0 && flight_.Running()) {
      Ref<BottleController> self(this);
      flight_.Stop();
      // The replacement flight needs the same ending as the one it stops; otherwise a bottle
      // already upright and waiting would never be released.
      flight_ = Motions::MoveLocal(transform(), FirstPosition, std::max(0.12f, TimeBack)).Eased(EaseKind::Linear)
                    .WhenDone([self] {
                      if (self && self->waitingHome_) self->FinishUpright();
                    });
    }
    return;
  }
  raise_.Stop();
  raise_ = Motions::MoveLocal(transform(), home + Vec3{0, raised ? kRaise : 0, 0}, kRelayoutSeconds)
               .Eased(EaseKind::OutQuad);
}

// An empty bottle counts as done but earns no stars. IsDone stays set until Reset, so a bottle
// that is undone and completed again in the same level does not repeat them.
bool BottleController::CheckDone() {
  if (StackWaterData.Empty()) return true;
  if (!StackWaterData.IsDone()) return false;
  if (!IsDone) {
    IsDone = true;
    StartCoroutine(StarRoutine());
  }
  return true;
}

Routine BottleController::StarRoutine() {
  co_await WaitForSeconds{kStarsDelay};
  if (AnimSao) AnimSao->Play();
  if (SoundController::Instance) SoundController::Instance->PlaySoundFull();
  co_await WaitForSeconds{kStarsHold};
}

void BottleController::OnClickBottle() {
  if (GameWaterSort* game = GameWaterSort::Instance.get()) game->OnClickBottle(this);
}

// The last sibling is drawn over the others, which keeps a flying bottle in front. Order 0 resets
// Group but leaves the sibling position as it is.
void BottleController::SetSorting(int order) {
  Group = order;
  if (order > 0) transform()->SetAsLastSibling();
}

void BottleController::ShowStream(bool on) {
  if (ParentWaterFall) ParentWaterFall->gameObject()->SetActive(on);
}

// The mouth tilts with the body while the stream hangs under another parent, so the point goes
// through world space into that parent's space.
void BottleController::FollowMouth() {
  if (!ParentWaterFall || !StartWater) return;
  Transform* parent = ParentWaterFall->parent();
  const Vec3 mouth = StartWater->position();
  ParentWaterFall->localPosition = parent ? parent->InverseTransformPoint(mouth) : mouth;
}

void BottleController::UpdateTilt(float dt) {
  if (!AnimEnabled) return;
  // A step yields one event, handled before the angle is applied, so the rotation below already
  // reflects a status the handler changed.
  switch (Anim.Advance(dt, Speed)) {
    case TiltClip::Event::PlayWaterFall: PlayWaterFall(); break;
    case TiltClip::Event::HetNuoc: HetNuoc(); break;
    case TiltClip::Event::DoneRotNguoc: DoneRotNguoc(); break;
    case TiltClip::Event::None: break;
  }
  if (Body) Body->SetLocalRotation(-Anim.Angle());  // towards the target on the right; mirrored for the left
}

// Grows the missing units one by one, bottom first, and ends the receiving state when the last is
// full.
void BottleController::UpdateGrowth(float dt) {
  if (!IsTangNuoc) return;
  const int n = StackWaterData.Count();
  if (CurrentWater < n) {
    // Time runs faster the more units are missing. Three units take 0.6 / 3 = 0.2 s, then 0.3 s,
    // then 0.6 s, about 1.1 s in all instead of 1.8 s.
    TimePlus += dt * static_cast<float>(n - CurrentWater);
    const float f = std::clamp(TimePlus / kGrowSeconds, 0.0f, 1.0f);
    if (CurrentWater < static_cast<int>(ListWater.size()) && ListWater[CurrentWater]) {
      Image* unit = ListWater[CurrentWater].get();
      unit->gameObject()->SetActive(true);
      SetUnitScale(unit, StartScale.y + (1 - StartScale.y) * f);
    }
    if (TimePlus < kGrowSeconds) return;
    ++CurrentWater;
    if (CurrentWater < n) {
      // The overshoot carries into the next unit, so a long frame does not lose time.
      TimePlus -= kGrowSeconds;
      if (CurrentWater < static_cast<int>(ListWater.size())) SetUnitScale(ListWater[CurrentWater].get(), 0);
      if (EffectSong && CurrentWater < static_cast<int>(ListMoNeo.size()))
        EffectSong->MoveKhiNhanNuoc(ListMoNeo[CurrentWater].get());
      StartScale = {1, 0, 0};
      return;
    }
  }
  // Every unit shown: the bottle can pour again and the board is checked.
  IsTangNuoc = false;
  AnimEnabled = true;
  if (EffectSong) EffectSong->AnDiKhiDay();
  if (GameWaterSort* game = GameWaterSort::Instance.get()) game->ActionMoveDone();
}

void BottleController::Update() {
  const float dt = Time::deltaTime();
  // The tilt goes first so that the stream is placed under the mouth at this frame's angle.
  UpdateTilt(dt);
  if (IsFall && IsDrink) FollowMouth();
  UpdateGrowth(dt);
}

}  // namespace twelve::watersort
