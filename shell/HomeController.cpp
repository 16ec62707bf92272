// Home screen behaviour: list order, medals, the goal popup, the drift and the banner space.
#include "shell/HomeController.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "shell/ItemAchievement.h"
#include "shell/SettingController.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"

namespace twelve {

// Runs the home canvas from lists and references that the scene code fills in. Awake claims
// Instance and gives the services two callbacks, Start orders the list and settles the medal
// layout, OnEnable refreshes the medals and Update drifts the background. Button presses go
// through OpenGame to Controller::LoadScene. The per-game lists share one index, the game id, so
// their order must match GameScenes and MedalRows.
Ref<HomeController> HomeController::Instance;
int HomeController::ShowID = -1;
int HomeController::GameType = 0;

void HomeController::Awake() {
  // A later copy of the home screen stops here, so it neither replaces Instance nor registers its
  // own lists with the services.
  if (Instance) return;
  Instance = this;
  Time::SetTargetFrameRate(60);
  ShellServices::Get().RegisterHome(
      this, [this] { return static_cast<int>(ListButtonGame.size()); }, [this] { SetBottom(); });
}

// Controller deactivates this canvas for a game and activates it on the return, so progress made
// in that game is read from the store here.
void HomeController::OnEnable() { SetAchievement(); }

void HomeController::Start() {
  if (ShowID == 1) {
    ShowID = -1;
    OnButtonSetting();
  }
  SetBottom();
  if (!FirstLogin) {
    FirstLogin = true;
    std::vector<Transform*> buttons;
    for (auto& b : ListButtonGame) buttons.push_back(b.get());
    ShellServices& services = ShellServices::Get();
    OrderButtons(buttons, services.PlayCounts(), services.LastGame());
  }
  bool showMedals = ShellServices::Get().ShowAchiev() == 1;
  for (auto& row : ListItemAchievement)
    if (row) row->gameObject()->SetActive(showMedals);
  for (auto& text : ListTextGame)
    if (text) text->anchoredPosition = {0, showMedals ? 0.0f : -kTextDropWithoutMedals};
}

void HomeController::OrderButtons(const std::vector<Transform*>& buttons, const std::vector<int>& counts,
                                  int lastGame) {
  int n = static_cast<int>(buttons.size());
  int len = static_cast<int>(counts.size());
  // The count list may be shorter than the button list; a game without an entry counts as never
  // played.
  auto count = [&](int id) { return id < len ? counts[id] : 0; };
  // One remove-and-insert per button in id order: the order of the moves decides equal counts, which
  // players see as the familiar first-run order.
  for (int i = 1; i < n; ++i) {
    // Counts the games played strictly more often; the +1 below skips button 0. With counts {0, 5,
    // 9, 5} the moves give 0,2,1,3, then the same again, then 0,2,3,1: on a tie the higher id ends
    // up first.
    int above = 0;
    for (int j = 1; j < len; ++j)
      if (count(i) < counts[j]) ++above;
    if (buttons[i]) buttons[i]->SetSiblingIndex(above + 1);
  }
  // The stored last game comes from an earlier build or a damaged store as often as from this one: an
  // id outside the list moves nothing.
  if (lastGame > 0 && lastGame < n && buttons[lastGame]) buttons[lastGame]->SetSiblingIndex(1);
}

void HomeController::SetBottom() {
  Log::Info("SetBottom ");
  float offset = 0;
  ShellServices& services = ShellServices::Get();
  if (services.HomeBanner() != 0) {
    services.ShowBanner();
    offset = Style::BannerSpace;
  }
  // The offset is written even when it is 0, so a later call with the home banner off lowers both
  // edges again.
  if (ImageBottom) ImageBottom->anchoredPosition = {0, offset};
  if (ScrollGame) ScrollGame->SetLowerLeftInset({ScrollGame->lowerLeftInset().x, offset});
}

void HomeController::SetAchievement() {
  const auto& rows = MedalRows();
  for (int r = 0; r < static_cast<int>(ListItemAchievement.size()); ++r) {
    ItemAchievement* item = ListItemAchievement[r].get();
    if (!item || r >= static_cast<int>(DataAchievement.size())) continue;
    float v = r < kGameCount ? static_cast<float>(Prefs::GetInt(rows[r].key, 0)) : 0.0f;
    MedalProgress p = MedalProgressOf(v, DataAchievement[r].Data);
    item->SetItem(r, p.passed, p.fill);
  }
}

void HomeController::ShowPanelAchievement(Transform* panel, int indexArrow) {
  if (!panel || !PopupAchievement) return;
  PopupAchievement->SetActive(true);
  PopupAchievement->transform()->SetPosition(panel->position() + Vec3{0, kPopupLift * Canvas::ReferenceScale(), 0});
  if (TargetArrow) TargetArrow->localPosition = {indexArrow * kArrowSpacing, -40, 0};
  int r = -1;
  for (int i = 0; i < static_cast<int>(ListItemAchievement.size()); ++i)
    if (ListItemAchievement[i] && ListItemAchievement[i]->transform() == panel) {
      r = i;
      break;
    }
  if (!TextContentAchievement) return;
  // Arrow positions run from -2 to 2 and goals from 0 to 4: indexArrow -2 puts the arrow at x -80
  // and picks goal 0.
  int goalIndex = indexArrow + 2;
  // A panel that matches no row, or an index outside the goals, still opens the popup, but with
  // empty text.
  if (r < 0 || r >= kGameCount || r >= static_cast<int>(DataAchievement.size()) || goalIndex < 0 || goalIndex > 4) {
    TextContentAchievement->text.clear();
    return;
  }
  int value = Prefs::GetInt(MedalRows()[r].key, 0);
  TextContentAchievement->text = MedalGoalText(r, DataAchievement[r].Data[goalIndex], value);
}

void HomeController::HidePanelAchievement() {
  if (PopupAchievement) PopupAchievement->SetActive(false);
}

void HomeController::Update() {
  if (!Background) return;
  float dt = Time::deltaTime();
  timeLeft -= dt;
  if (timeLeft <= 0) {
    movement = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    // Adding the interval carries the overshoot into the next leg: -0.01 becomes 1.99 with the
    // default of 2 seconds.
    timeLeft += accelerationTime;
  }
  Vec3 p = Background->localPosition;
  // With the default Speed of 5 a two-second leg moves at most 10 units per axis; the clamp stops
  // the sum of many legs from leaving the drift range.
  Background->localPosition = {Mathf::Clamp(p.x + movement.x * dt * Speed, -kDriftLimit, kDriftLimit),
                               Mathf::Clamp(p.y + movement.y * dt * Speed, -kDriftLimit, kDriftLimit), 0};
}

void HomeController::OpenGame(const std::string& scene) {
  ShellServices::Get().LogEvent("click_game");
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  if (Controller::Instance) Controller::Instance->LoadScene(scene, false);
}

void HomeController::OnButtonGame(int gameId) {
  if (gameId >= 0 && gameId < kGameCount) OpenGame(GameScenes()[gameId].scene);
}

void HomeController::OnButtonSetting() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  if (SettingController::Instance) SettingController::Instance->ShowSetting();
}

void HomeController::OnButtonQuillen() { ShellServices::Get().OpenUrl(OtherAppUrl); }

void HomeController::Show() { gameObject()->SetActive(true); }
void HomeController::Hide() { gameObject()->SetActive(false); }
void HomeController::SetTimeScale(float scale) { Time::SetTimeScale(scale); }

}  // namespace twelve
