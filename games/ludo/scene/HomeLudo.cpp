/*
 * Runs the ludo menu and the life of a match. The radio groups turn toggle clicks into events,
 * HomeLudo stores the choices, and OnPlay turns them into seats, hands those to GameMaster and
 * instantiates the match. CurrentGamePlay tells the two states apart: while it refers to an object
 * a match is on, otherwise the back button leaves the game. RestartGame and OnButtonBack both tear
 * the match down, but only the restart keeps the tally.
 */
#include "games/ludo/scene/HomeLudo.h"

#include "games/ludo/rules/PathRules.h"
#include "games/ludo/scene/BoardManagers.h"
#include "games/ludo/scene/GameMaster.h"
#include "platform/gfx/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::ludo {

Ref<HomeLudo> HomeLudo::Instance;

namespace {
void Click() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
}

// One toggle of a group is on: the clicked one stays on and the others go off.
template <size_t N>
void OneOf(const std::array<Ref<Toggle>, N>& toggles, size_t chosen) {
  // Set without notifying, because the listeners call this from onValueChanged and would otherwise
  // set each other off again.
  for (size_t i = 0; i < N; ++i)
    if (Toggle* t = toggles[i].get()) t->SetIsOnWithoutNotify(i == chosen);
}
}  // namespace

void TokensRadioGroup::Start() {
  Ref<TokensRadioGroup> self(this);
  for (int c = 0; c < kColours; ++c)
    if (Toggle* t = toggles[c].get())
      t->onValueChanged.AddListener([self, c](bool) {
        TokensRadioGroup* g = self.get();
        if (!g) return;
        // The listener ignores the new state, so clicking the toggle that is already on puts it
        // back on and sends the same colour again.
        OneOf(g->toggles, c);
        g->onTokenTypeSelected.Invoke(static_cast<TokenType>(c));
      });
}

void PlayerCountRadioGroup::Start() {
  Ref<PlayerCountRadioGroup> self(this);
  for (int i = 0; i < 3; ++i)
    if (Toggle* t = toggles[i].get())
      t->onValueChanged.AddListener([self, i](bool) {
        PlayerCountRadioGroup* g = self.get();
        if (!g) return;
        OneOf(g->toggles, i);
        // Index 0 is the two-player toggle, so index 2 sends 4.
        g->onPlayerCountSelected.Invoke(i + 2);
      });
}

void HomeLudo::Awake() {
  // A menu of an earlier visit that is gone no longer holds the field.
  if (!Instance) Instance = this;
}

void HomeLudo::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void HomeLudo::Start() {
  Ref<HomeLudo> self(this);
  if (TokensRadioGroup* g = tokensRadioGroup.get())
    g->onTokenTypeSelected.AddListener([self](TokenType t) {
      if (HomeLudo* h = self.get()) h->selectedToken = t;
    });
  if (PlayerCountRadioGroup* g = playerCountRadioGroup.get())
    g->onPlayerCountSelected.AddListener([self](int n) {
      if (HomeLudo* h = self.get()) h->playerCount = n;
    });
  if (Camera* cam = Camera::main()) {
    float aspect = cam->aspect();
    // Screens of 9:16 or narrower keep a constant half-width of 4.7788606 units, so the board is
    // not cut at the sides: an aspect of 0.5 gives a half-height of about 9.56. Wider screens keep
    // the scene's own size.
    if (aspect > 0 && aspect <= 0.5625f) cam->orthographicSize = 4.7788606f / aspect;
  }
  CountResults.assign(kColours, 0);
}

void HomeLudo::OnVSComputer() {
  Click();
  IsBot = true;
  if (GameObject* p = gamePlayPreference.get()) p->SetActive(true);
}

void HomeLudo::OnVSPlayer() {
  Click();
  IsBot = false;
  if (GameObject* p = gamePlayPreference.get()) p->SetActive(true);
}

void HomeLudo::HidePopupSelect() {
  Click();
  if (GameObject* p = gamePlayPreference.get()) p->SetActive(false);
}

void HomeLudo::OnPlay() {
  if (Text* t = TextCountResults.get()) t->gameObject()->SetActive(true);
  if (GameObject* p = gamePlayPreference.get()) p->SetActive(false);
  Seats seats = MakeSeats(playerCount, selectedToken, IsBot);
  // The seats go in before the match is instantiated, so whatever reads them while it is being
  // made gets this round's choice.
  if (GameMaster* master = GameMaster::instance.get()) {
    master->SelectedTokens = seats.colours;
    master->SelectedTokenPlayers = seats.players;
  }
  if (GameObject* menu = Menu.get()) menu->SetActive(false);
  if (GamePlay) {
    GameObject* match = GameObject::Instantiate(GamePlay);
    match->SetActive(true);
    CurrentGamePlay = match;
  }
  ShellHooks::SendGameStart("Play_Ludo");
  if (Text* t = TextCountResults.get()) t->text = TallyText(CountResults, static_cast<int>(seats.colours.size()));
}

void HomeLudo::OnButtonSetting() {
  Click();
  ShellHooks::ShowSetting();
}

void HomeLudo::TearDownMatch() {
  if (GameObject* match = CurrentGamePlay.get()) {
    if (TokenManager* tm = match->GetComponent<TokenManager>()) tm->DestroyToken();
    Destroy(match);
  }
  // Cleared at once, so OnButtonBack and OnPlay see no match from here on.
  CurrentGamePlay = nullptr;
}

void HomeLudo::OnButtonBack() {
  Click();
  if (!CurrentGamePlay.get()) {
    ShellHooks::GoHome(false);
    return;
  }
  TearDownMatch();
  if (GameObject* menu = Menu.get()) menu->SetActive(true);
  if (Text* t = TextCountResults.get()) t->gameObject()->SetActive(false);
  CountResults.assign(kColours, 0);
  if (PluginController* p = PluginController::Instance.get()) p->ShowAdsBreak();
}

void HomeLudo::RestartGame(int whoWin) {
  if (GameObject* menu = Menu.get()) menu->SetActive(true);
  TearDownMatch();
  StartCoroutine(PlayNextFrame());
  // Counting after the coroutine is started still works, because PlayNextFrame waits before OnPlay
  // reads the tally. A value outside 0 to 3 restarts without counting a win.
  if (whoWin >= 0 && whoWin < kColours) ++CountResults[whoWin];
}

Routine HomeLudo::PlayNextFrame() {
  co_await WaitForSeconds{0};
  OnPlay();
}

}  // namespace twelve::ludo
