// The water-sort controller (see GameWaterSort.h).
#include "games/watersort/scene/GameWaterSort.h"

#include <algorithm>

#include "games/common/scene/BurstEffect.h"
#include "games/watersort/rules/BottleLayout.h"
#include "games/watersort/rules/LevelSetup.h"
#include "games/watersort/rules/PourMotion.h"
#include "games/watersort/scene/BottleController.h"
#include "games/watersort/scene/Data.h"
#include "games/watersort/scene/ResultWaterSort.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/ShellHooks.h"
#include "shell/SettingController.h"
#include "shell/SoundController.h"

namespace twelve::watersort {

Ref<GameWaterSort> GameWaterSort::Instance;

namespace {

void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}

void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void Show(const Ref<Text>& text, bool on) {
  if (text) text->gameObject()->SetActive(on);
}

void SetText(const Ref<Text>& text, const std::string& s) {
  if (text) text->text = s;
}

// Update leaves the time scale alone while this is true.
bool SettingsShown() {
  return SettingController::Instance && SettingController::Instance->gameObject()->activeSelf();
}

// A stored count read back: a negative one (a damaged store) counts as `fallback`, one past `most` as
// `most`, so that counting on from it never overflows.
int StoredCount(const char* key, int fallback, int most) {
  const int v = Prefs::GetInt(key, fallback);
  if (v >= 0 && v <= most) return v;
  const int use = v < 0 ? fallback : most;
  Log::Warning(std::string("Water sort: stored ") + key + " " + std::to_string(v) + " is out of range; using " +
               std::to_string(use));
  return use;
}

}  // namespace

void GameWaterSort::Awake() {
  if (!Instance || Instance->IsDestroyPending()) Instance = this;
  Level = StoredCount(kLevelKey, 0, kMaxLevel);
  ListBottles.clear();
  for (int id = 0; id < kBottleCount; ++id) {
    BottleController* bottle = BottlePrefabs && ObjectBottles ? BottlePrefabs(ObjectBottles->gameObject()) : nullptr;
    if (!bottle) continue;
    bottle->SetImageBottle();
    // Taps and history carry this ID and BottleAt uses it as an index into ListBottles, so the two
    // must agree.
    bottle->ID = id;
    bottle->gameObject()->name = "Bottle" + std::to_string(id);
    ListBottles.emplace_back(bottle);
  }
  // The buttons only ask for a video; the bottle or the undos are granted when these receivers
  // run.
  RewardReceivers::Set(RewardId::WaterSortAddBottle, this, [this] { ThemBinh(); });
  RewardReceivers::Set(RewardId::WaterSortAddUndo, this, [this] { SetUndo(kRewardUndos); });
}

void GameWaterSort::Start() {
  // Row k serves a source that keeps k units after its pour, so an emptied bottle (k = 0) reads
  // ListSizeDepth4 and one keeping 3 reads ListSizeDepth1. PlayWaterFall depends on this order.
  ListSizeDepth = {ListSizeDepth4, ListSizeDepth3, ListSizeDepth2, ListSizeDepth1};
  // SetUndo adds to the current count, so it has to start from zero for the stored number to come
  // out unchanged.
  CountUndo = 0;
  SetUndo(StoredCount(kUndoKey, kStartUndos, kMaxUndos));
  SetLevel(Level, false);
}

// Replaces a scale of exactly 1 and no other, so a pause at 0 is left standing. After a win the
// scale stays at 1 for the closing sequence.
void GameWaterSort::Update() {
  if (!IsWin && !SettingsShown() && Time::timeScale() == 1) Time::SetTimeScale(kPlaySpeed);
}

// The time scale is shared by the whole program, so the faster play speed must not outlive this
// scene.
void GameWaterSort::OnDisable() { Time::SetTimeScale(1); }

void GameWaterSort::OnDestroy() {
  hand_.Stop();
  Time::SetTimeScale(1);
}

// Gives null for -1, so callers can pass SelectedBottle without first checking that something is
// selected.
BottleController* GameWaterSort::BottleAt(int id) const {
  if (id < 0 || id >= static_cast<int>(ListBottles.size())) return nullptr;
  return ListBottles[id].get();
}

// Reads the bottles in play only; those from MaxBottle on are spare and switched off.
std::vector<Bottle> GameWaterSort::Contents() const {
  std::vector<Bottle> bottles;
  for (int id = 0; id < MaxBottle; ++id)
    if (BottleController* b = BottleAt(id)) bottles.push_back(b->StackWaterData);
  return bottles;
}

bool GameWaterSort::AnyPourRunning() const {
  for (int id = 0; id < MaxBottle; ++id)
    if (BottleController* b = BottleAt(id); b && b->Busy()) return true;
  return false;
}

// Starts a level afresh. Selection and history are dropped before the board is rebuilt because
// both name bottles by id and would point into the new level. Level counts from 0 and the label
// from 1, so level 0 reads LEVEL 1.
void GameWaterSort::SetLevel(int level, bool ShowAds) {
  Level = std::clamp(level, 0, kMaxLevel);
  ShellHooks::SendGameStart("Play_WaterSort");
  if (ShowAds && Level >= kReviewFromLevel && Prefs::GetInt(kRateKey, 0) == 0) {
    // The mark is stored before the request, so the review is asked for once, whatever comes of
    // it.
    Prefs::SetInt(kRateKey, 1);
    if (PluginController::Instance) PluginController::Instance->RequestReview();
  }
  SelectedBottle = -1;
  SetText(TextLevel, "LEVEL " + std::to_string(Level + 1));
  SetText(TextLevel2, "LEVEL " + std::to_string(Level + 1));
  ListHistory.clear();
  DaThemBinh = false;
  SetTotalBall(Level);
  IsWin = false;
  Time::SetTimeScale(kPlaySpeed);
}

void GameWaterSort::SetTotalBall(int CurrentLevel) {
  const int colours = Data::Instance ? static_cast<int>(Data::Instance->ListColor.size()) : 0;
  const LevelPlan plan = PlanLevel(Data::Levels, CurrentLevel, colours);
  if (!plan.warning.empty()) Log::Warning("Water sort level " + std::to_string(CurrentLevel) + ": " + plan.warning);
  // The plan may want more bottles than were created; the smaller number keeps the later BottleAt
  // calls in range.
  MaxBottle = std::min(plan.maxBottle, static_cast<int>(ListBottles.size()));

  if (plan.tutorialHand) {
    const Vec3 places[] = {{-75, 0, 0}, {75, 0, 0}};
    for (int id = 0; id < MaxBottle && id < 2; ++id) {
      BottleController* b = BottleAt(id);
      b->Reset();
      b->SetActive(true);
      b->SetLocalPosition(places[id]);
      for (int colour : plan.bottles[id].Units()) b->SetWaterAt(colour, true, false);
    }
    for (int id = MaxBottle; id < static_cast<int>(ListBottles.size()); ++id) BottleAt(id)->SetActive(false);
    Show(HandTutorial, true);
    // Comes after the bottles are placed, because the hand takes its position from their
    // FirstPosition.
    SetHandTutorial(0);
    Show(ButtonThemBinh, false);
    Show(TextLevel, true);
    Show(TextLevel2, false);
    return;
  }

  SetText(TextTutorial, plan.tutorialText);
  hand_.Stop();
  Show(HandTutorial, false);
  Show(TextLevel, !plan.secondLabel);
  Show(TextLevel2, plan.secondLabel);
  Show(ButtonThemBinh, plan.addBottleButton);
  for (int id = 0; id < MaxBottle; ++id) {
    BottleController* b = BottleAt(id);
    // Resetting empties the bottle, so it comes before the units are added below.
    b->Reset();
    b->SetActive(true);
  }
  PlaceBottles(false);
  for (int id = 0; id < MaxBottle; ++id)
    for (int colour : plan.bottles[id].Units()) BottleAt(id)->SetWaterAt(colour, true, false);
  for (int id = MaxBottle; id < static_cast<int>(ListBottles.size()); ++id) BottleAt(id)->SetActive(false);
}

// With walk false the bottles are put in place at once, for a new level. With walk true they go
// through ReHome, which lets a pour under way finish and keeps the selected bottle raised.
void GameWaterSort::PlaceBottles(bool walk) {
  const std::vector<BottlePlace> places = LayoutFor(MaxBottle);
  for (int id = 0; id < static_cast<int>(places.size()); ++id) {
    BottleController* b = BottleAt(id);
    if (!b) continue;
    const Vec3 home{places[id].x, places[id].y, 0};
    if (walk) {
      b->ReHome(home, places[id].scale, id == SelectedBottle);
    } else {
      b->SetLocalPosition(home);
      b->SetScale({places[id].scale, places[id].scale, places[id].scale});
    }
  }
}

void GameWaterSort::Deselect() {
  if (BottleController* s = BottleAt(SelectedBottle)) s->DatBinh();
  SelectedBottle = -1;
}

void GameWaterSort::Select(int id) {
  SelectedBottle = id;
  if (BottleController* b = BottleAt(id)) b->NhacBinh();
}

// A tap selects, deselects or pours, depending on what is already selected. A pouring bottle
// ignores it.
void GameWaterSort::OnClickBottle(BottleController* b) {
  if (!b || b->IsUsing) return;
  // PlayWaterFall refuses to start while this flag is up, so it is cleared before the bottle can
  // be picked for a pour.
  b->IsDrink = false;
  if (Level == 0) {
    // The first level accepts bottle 0, then bottle 1. After that the step is 2, which matches
    // neither of its two bottles, so further taps do nothing.
    if (b->ID != TutorialStep) return;
    SetHandTutorial(TutorialStep + 1);
  }
  SettingController::Haptic();
  if (SelectedBottle >= 0) {
    if (b->ID == SelectedBottle) Deselect();
    else CheckMoveBall(b->ID, b->StackWaterData.Empty(), b->StackWaterData.Full());
    return;
  }
  if (b->IsTangNuoc) return;
  // From the start of a pour until its stream arrives, the target holds units it does not show yet
  // while IsTangNuoc is still false. ShownCaughtUp covers that gap.
  if (!b->StackWaterData.Empty() && b->ShownCaughtUp()) Select(b->ID);
}

void GameWaterSort::CheckMoveBall(int BottleID, bool IsEmpty, bool Have4Ball) {
  BottleController* s = BottleAt(SelectedBottle);
  BottleController* t = BottleAt(BottleID);
  if (!s || !t) return;
  (void)IsEmpty;
  (void)Have4Ball;
  const PourDecision d = DecidePour(s->StackWaterData, t->StackWaterData);
  if (!d.pour) {
    Deselect();
    // A bottle still filling cannot be picked up, here as anywhere.
    if (!t->Busy() && t->ShownCaughtUp()) Select(BottleID);
    return;
  }
  // Recorded here and not in EffectWater, because an undo also goes through EffectWater and must
  // not become a new entry.
  ListHistory.push_back({SelectedBottle, BottleID, d.amount});
  EffectWater(BottleID, d.amount);
}

// Takes the source from SelectedBottle, so the caller has to select it first. The selection is
// cleared at once, which leaves the player free to pick another bottle while this one pours.
void GameWaterSort::EffectWater(int BottleID, int countLast) {
  BottleController* s = BottleAt(SelectedBottle);
  BottleController* t = BottleAt(BottleID);
  SelectedBottle = -1;
  if (!s || !t) return;
  const Vec3 from = s->GetLocalPosition();
  // The source leaves from where it stands now, perhaps still rising. The target counts by its
  // home, so a raise or walk in progress does not shift the aim.
  const FlightPlan flight = PlanFlight(from.x, from.y, t->FirstPosition.x, t->FirstPosition.y, MaxBottle);
  s->MoveTo({flight.x, flight.y, 0}, flight.seconds, flight.mirrored);
  s->UseEffectRotNuoc(countLast, t);
  // Follows UseEffectRotNuoc, which needs the old counts and colour. Moving 2 units from a bottle
  // of 3 onto 1 leaves 1 and 3 at once, so the next tap is judged on the final contents although
  // the water is still being shown.
  for (int i = 0; i < countLast && !s->StackWaterData.Empty(); ++i) {
    const int colour = s->StackWaterData.Top();
    s->SetDataWaterAt(colour, false, false);
    t->SetDataWaterAt(colour, true, true);
  }
}

// Called by a receiving bottle when its last unit has grown, so the board is judged after the
// player has seen the result.
void GameWaterSort::ActionMoveDone() {
  if (!CheckValidMove()) {
    SetText(TextTutorial, kNoValidMove);
    return;
  }
  // Several pours can overlap; a later one that ends after the win must not start the sequence
  // again.
  if (IsWin) return;
  SetText(TextTutorial, "");
  if (CheckWin()) {
    IsWin = true;
    // Saved before the celebration, so leaving during it keeps the progress. Level itself stays
    // until NextLevel.
    Prefs::SetInt(kLevelKey, Level + 1);
    SettingController::Haptic();
    Time::SetTimeScale(1);
    StartCoroutine(WinSequence());
  }
}

bool GameWaterSort::CheckValidMove() const { return watersort::CheckValidMove(Contents()); }

bool GameWaterSort::CheckWin() {
  // Every bottle is asked, so one just completed shows its stars although others are not done.
  bool all = true;
  // CheckDone stands to the left of && because the operator would skip it once all is false.
  for (int id = 0; id < MaxBottle; ++id)
    if (BottleController* b = BottleAt(id)) all = b->CheckDone() && all;
  return all;
}

Routine GameWaterSort::WinSequence() {
  co_await WaitForSeconds{kWinWait};
  if (EffectFireWork) {
    EffectFireWork->gameObject()->SetActive(true);
    EffectFireWork->Play();
  }
  co_await WaitForSeconds{kFireworkWait};
  if (SoundController::Instance) SoundController::Instance->PlaySoundWin();
  if (ResultController) ResultController->OnGameOver(0, "");
}

// Add is a change, not a new total. The sum is formed in 64 bits and then limited, so it cannot
// overflow, and taking one from 0 leaves 0. At 0 the number is blank and the video mark shows
// instead.
void GameWaterSort::SetUndo(int Add) {
  CountUndo = std::clamp(static_cast<long long>(CountUndo) + Add, 0LL, static_cast<long long>(kMaxUndos));
  Prefs::SetInt(kUndoKey, CountUndo);
  SetText(TextUndo, CountUndo != 0 ? std::to_string(CountUndo) : "");
  Show(WatchUndo, CountUndo == 0);
}

void GameWaterSort::OnButtonUndo() {
  Click();
  // Tested before the history, so with no undos left the video is offered even when there is
  // nothing to take back.
  if (CountUndo == 0) {
    if (PluginController::Instance) PluginController::Instance->XemVideo(RewardId::WaterSortAddUndo);
    return;
  }
  if (ListHistory.empty()) return;
  if (SelectedBottle >= 0) Deselect();
  // A copy, since the entry is popped before its values are used.
  const HistoryMove m = ListHistory.back();
  BottleController* to = BottleAt(m.ToBottleID);
  BottleController* from = BottleAt(m.FromBottleID);
  if (!to || !from || to->Busy() || from->Busy()) return;  // refused while a bottle of the move is busy
  to->AnimEnabled = from->AnimEnabled = true;
  ListHistory.pop_back();
  SetUndo(-1);
  const HistoryMove back = ReversePour(m);
  // EffectWater pours from the selected bottle, so the former target is selected first. A move of
  // 3 units from bottle 0 to 2 comes back as 3 units from 2 to 0.
  Select(back.FromBottleID);
  EffectWater(back.ToBottleID, back.Count);
}

void GameWaterSort::OnButtonThemBinh() {
  if (PluginController::Instance) PluginController::Instance->XemVideo(RewardId::WaterSortAddBottle);
}

// Brings the first spare bottle into play, at most once per level.
void GameWaterSort::ThemBinh() {
  if (DaThemBinh || !CanAddBottle(MaxBottle)) return;
  DaThemBinh = true;
  // Ids count from 0, so the old MaxBottle is the index of the first spare bottle; it is raised
  // only after this lookup succeeds.
  BottleController* added = BottleAt(MaxBottle);
  if (!added) return;
  ++MaxBottle;
  added->SetActive(true);
  added->Reset();
  // Every bottle moves to its place for the new count; the new one starts there.
  const std::vector<BottlePlace> places = LayoutFor(MaxBottle);
  const BottlePlace& last = places.back();
  added->SetLocalPosition({last.x, last.y, 0});
  PlaceBottles(true);
  Show(ButtonThemBinh, false);
  ShowLevelLabels();
  if (CheckValidMove()) {
    // An extra empty bottle can reopen a stuck board. Only the no-move message is cleared, so a
    // tutorial text stays.
    if (TextTutorial && TextTutorial->text == kNoValidMove) SetText(TextTutorial, "");
  } else {
    SetText(TextTutorial, kNoValidMove);
  }
}

void GameWaterSort::ShowLevelLabels() {
  const bool second = MaxBottle >= kSecondLabelFrom;
  Show(TextLevel, !second);
  Show(TextLevel2, second);
}

void GameWaterSort::NextLevel() {
  if (Level < kMaxLevel) ++Level;
  SetLevel(Level, true);
  // The last level repeats instead of running past the end. Winning it stored kMaxLevel + 1, and
  // this writes kMaxLevel back.
  Prefs::SetInt(kLevelKey, Level);
}

void GameWaterSort::OnButtonReset() {
  Click();
  SetLevel(Level, true);
  if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
}

void GameWaterSort::OnButtonClose() {
  Click();
  ShellHooks::GoHome(false);
  Time::SetTimeScale(1);
}

void GameWaterSort::OnButtonSetting() {
  ShellHooks::ShowSetting();
}

// The step is also the id of the bottle the hand points at. Another value ends the tutorial and
// clears its text.
void GameWaterSort::SetHandTutorial(int step) {
  TutorialStep = step;
  if (step != 0 && step != 1) {
    hand_.Stop();
    Show(HandTutorial, false);
    SetText(TextTutorial, "");
    return;
  }
  SetText(TextTutorial, step == 0 ? kTutorialSelect : kTutorialPour);
  if (!HandTutorial) return;
  if (BottleController* b = BottleAt(step))
    HandTutorial->transform()->localPosition = b->FirstPosition + Vec3{0, kHandAbove, 0};
  // The pulse starts with the first step and carries on through the second, where only the hand's
  // position changes. It repeats without end, so it has to be stopped explicitly, and the scale is
  // set to 1 first so that a restart does not begin from a half-grown hand.
  if (step == 0) {
    hand_.Stop();
    HandTutorial->transform()->localScale = {1, 1, 1};
    hand_ = Motions::Scale(HandTutorial->transform(), 1.2f, 0.8f).Eased(EaseKind::OutExpo).Repeat(-1, LoopMode::PingPong);
  }
}

}  // namespace twelve::watersort
