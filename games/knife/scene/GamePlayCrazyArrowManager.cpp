/*
 * Drives a run of the knife game. setupGame spawns a target and its first knife, FireKnife throws
 * the knife in hand and queues the next, and the target calls NextLevel once it has burst.
 * NextLevel advances the stage and returns to setupGame, after a pause or a banner. GameOver leads
 * to a timed continue offer or straight to the result popup. GameManager's stage and isGameOver,
 * together with totalSpawnKnife and currentCircle, decide whether another knife appears.
 */
#include "games/knife/scene/GamePlayCrazyArrowManager.h"

#include <algorithm>

#include "games/common/scene/PlatformRandom.h"
#include "games/knife/rules/StageRules.h"
#include "games/knife/scene/Circle.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/Knife.h"
#include "games/knife/scene/KnifeCounter.h"
#include "games/knife/scene/KnifeShop.h"
#include "games/knife/scene/ResultCrazyArrow.h"
#include "games/knife/scene/SettingUI.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/ShellHooks.h"

namespace twelve::knife {

Ref<GamePlayCrazyArrowManager> GamePlayCrazyArrowManager::instance;

void GamePlayCrazyArrowManager::DeclareOperations(OperationTable& ops) {
  // NextLevel invokes setupGame by this text, so both spellings must match.
  ops.Add("setupGame", &GamePlayCrazyArrowManager::setupGame);
}

void GamePlayCrazyArrowManager::Awake() {
  Time::SetTargetFrameRate(60);
  Time::SetVSyncCount(0);
  // An instance that is still registered is not replaced here; Start tries again.
  if (!instance) instance = this;
  GameManager::ResetRun();
  RewardReceivers::Set(RewardId::CrazyKnifeContinue, this, [this] { AdShowSucessfully(); });
}

void GamePlayCrazyArrowManager::OnDestroy() {
  // Only its own registration is cleared, since another scene's manager may already have taken the
  // slot.
  if (instance.get() == this) instance = nullptr;
  GameManager::isGameOver = false;
}

void GamePlayCrazyArrowManager::Start() {
  if (!instance) instance = this;  // a previous scene's controller may have let go only now
  startGame();
}

void GamePlayCrazyArrowManager::startGame() {
  // Written directly because SetStage on the next line refreshes the score label too.
  GameManager::_score = 0;
  GameManager::SetStage(1);
  GameManager::isGameOver = false;
  // A debug run starts at cLevel, raised to 1 if lower.
  if (isDebug) GameManager::SetStage(std::max(1, cLevel));
  setupGame();
  ShellHooks::SendGameStart("Play_CrazyKnife");
}

// The order matters: the counter needs the new target's totalKnife, and GenerateKnife compares
// against totalSpawnKnife, so that is reset first. If no target was spawned, the counter gets 0
// and no knife follows.
void GamePlayCrazyArrowManager::setupGame() {
  spawnCircle();
  Circle* circle = currentCircle.get();
  if (KnifeCounter* counter = KnifeCounter::intance.get()) counter->setUpCounter(circle ? circle->totalKnife : 0);
  totalSpawnKnife = 0;
  StartCoroutine(GenerateKnife());
}

void GamePlayCrazyArrowManager::spawnCircle() {
  int stage = GameManager::Stage();
  common::PlatformRandom random;
  const Prefab* prefab = nullptr;
  if (!IsBossStage(stage)) {
    int index = StageTemplateIndex(stage, static_cast<int>(circlePrefabs.size()), random);
    if (index >= 0) prefab = &circlePrefabs[static_cast<size_t>(index)];
  } else {
    int index = DrawBossIndex(static_cast<int>(BossPrefabs.size()), random);
    if (index >= 0) {
      const Bosses& boss = BossPrefabs[static_cast<size_t>(index)];
      prefab = &boss.BossPrefab;
      // Kept as a member so that later label updates can show it.
      currentBossName = BossLabel(boss.Bossname);
    }
  }
  // Reached when the list gave no index or the chosen entry is empty. The stage is then left
  // without a target.
  if (!prefab || !*prefab) {
    Log::Error("Knife thrower: no target for stage " + std::to_string(stage));
    return;
  }
  Transform* spawn = circleSpawnPoint.get();
  GameObject* go = GameObject::Instantiate(*prefab, spawn ? spawn->gameObject() : nullptr);
  go->transform()->localPosition = {};
  go->transform()->SetLocalRotation(0);
  // Starts at a fifth of its size and bounces up to full size in 0.3 seconds.
  go->transform()->localScale = {0.2f, 0.2f, 1};
  Motions::Scale(go->transform(), 1.0f, 0.3f).Eased(EaseKind::OutBounce);
  currentCircle = go->GetComponent<Circle>();
  // SetStage refreshed the label before this boss was drawn, so it is written again with the new
  // name.
  if (IsBossStage(stage)) UpdateLable();
}

// Puts the next knife in hand once the spawn point is free. It is started for each new target,
// after each throw and after a continue, and ends without a knife when the target has had its full
// number.
Routine GamePlayCrazyArrowManager::GenerateKnife() {
  co_await NextFrame{};
  while (KnifeSpawnPoint && KnifeSpawnPoint->childCount() > 0) co_await NextFrame{};
  Transform* spawn = KnifeSpawnPoint.get();
  Circle* circle = currentCircle.get();
  // Checked after the waits because the target may have gone or the game ended in the meantime.
  // With totalKnife 6, a seventh request stops here.
  if (!spawn || !circle || totalSpawnKnife >= circle->totalKnife || GameManager::isGameOver) co_return;
  ++totalSpawnKnife;
  // The shop's choice wins; until there is one, the default knife is used.
  const Prefab& prefab = GameManager::selectedKnifePrefab ? GameManager::selectedKnifePrefab : knifePrefab;
  GameObject* go = GameObject::Instantiate(prefab, spawn->gameObject());
  // Starts 2 units below the spawn point and slides up to it in 0.1 seconds.
  go->transform()->SetPosition(spawn->position() - Vec3{0, 2, 0});
  go->transform()->SetLocalRotation(0);
  float height = knifeSpriteHeight > 0 ? knifeSpriteHeight : 1;
  // Sizes the knife as a share of the view: a view 10 high, a share of 0.2 and a sprite 2 high
  // give scale 1. The height falls back to 1 to avoid dividing by zero.
  float scale = GameManager::ScreenHeight() * knifeHeightByScreen / height;
  go->transform()->localScale = {scale, scale, 1};
  Motions::MoveLocal(go->transform(), TweenAxis::Y, 0, 0.1f);
  go->name = "Knife" + std::to_string(totalSpawnKnife);
  currentKnife = go->GetComponent<Knife>();
}

void GamePlayCrazyArrowManager::FireKnife() {
  Knife* knife = currentKnife.get();
  // Ignores input while no knife is in hand, when it has already been thrown, or after game over.
  if (!knife || knife->isFire || GameManager::isGameOver) return;
  // Knives are numbered from 1, so totalSpawnKnife is the number of the one being thrown.
  if (KnifeCounter* counter = KnifeCounter::intance.get()) counter->setHitedKnife(totalSpawnKnife);
  knife->ThrowKnife();
  StartCoroutine(GenerateKnife());
}

void GamePlayCrazyArrowManager::NextLevel() {
  // Read before the stage moves on, because both the record and WhatFollows need the cleared
  // stage.
  int cleared = GameManager::Stage();
  if (Circle* circle = currentCircle.get()) circle->destroyMeAndAllKnives();
  currentCircle = nullptr;
  GameManager::Progress().RaiseMaxStage(cleared);
  // Advanced before any pause or banner, since setupGame picks the target by the current stage.
  // Clearing 4 sets stage 5 and shows the boss banner; clearing 5 sets 6 after the end banner;
  // clearing 6 sets 7 after 0.3 seconds.
  GameManager::SetStage(cleared + 1);
  switch (WhatFollows(cleared)) {
    case AfterClear::BossBeaten: StartCoroutine(OnBossFightEnd()); break;
    case AfterClear::BossAhead: StartCoroutine(OnBossFightStart()); break;
    case AfterClear::NextStage: Invoke("setupGame", 0.3f); break;
  }
}

// The routine keeps `sounds` as a reference, so callers must pass a list that outlives the call,
// such as a member, and not a temporary.
Routine GamePlayCrazyArrowManager::Banner(GameObject* banner, const std::vector<std::shared_ptr<AudioClip>>& sounds) {
  if (banner) banner->SetActive(true);
  if (sounds.size() >= 2)
    if (SoundManager* s = Sounds()) s->PlaySingle(sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(sounds.size()) - 1))], 1);
  co_await WaitForSeconds{2.0f};
  if (banner) banner->SetActive(false);
  // The target appears only after the banner has gone.
  setupGame();
}

Routine GamePlayCrazyArrowManager::OnBossFightStart() { return Banner(bossFightStart.get(), bossFightStartSounds); }
Routine GamePlayCrazyArrowManager::OnBossFightEnd() { return Banner(bossFightEnd.get(), bossFightEndSounds); }

void GamePlayCrazyArrowManager::UpdateLable() {
  int stage = GameManager::Stage();
  if (Text* t = lblScore.get()) t->text = std::to_string(GameManager::score());
  bool boss = IsBossStage(stage);
  if (Text* t = lblStage.get()) {
    t->text = StageLabel(stage, currentBossName);
    t->color = boss ? stageIconActiveColor : stageIconNormalColor;
  }
  // Has one entry per icon, so looks[i] exists for every i below, including the slots without an
  // image.
  std::vector<IconLook> looks = StageIcons(stage, static_cast<int>(stageIcons.size()));
  for (size_t i = 0; i < stageIcons.size(); ++i) {
    Image* icon = stageIcons[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(looks[i] != IconLook::Hidden);
    icon->color = looks[i] == IconLook::Lit ? stageIconActiveColor : stageIconNormalColor;
  }
}

void GamePlayCrazyArrowManager::GameOver() {
  // Raised first: from here no knife is thrown or spawned, and a knife that still sticks cannot
  // burst the target.
  GameManager::isGameOver = true;
  PluginController* ads = PluginController::Instance.get();
  // A continue is offered only when a reward ad is ready to play.
  if (ads && ads->CheckHaveRewardAds()) {
    currentShowingAdsPopup = StartCoroutine(showAdPopup());
  } else {
    showGameOverPopup();
  }
}

bool GamePlayCrazyArrowManager::OfferOpen() const { return offerOpen_; }

Routine GamePlayCrazyArrowManager::showAdPopup() {
  offerOpen_ = true;
  if (GameObject* view = adsShowView.get()) view->SetActive(true);
  if (Text* t = adSocreLbl.get()) t->text = std::to_string(GameManager::score());
  if (SoundManager* s = Sounds()) s->PlayTimerSound();
  // Each offer starts with a full countdown; the ring then follows fill() once per tick.
  countdown.Reset();
  if (Image* ring = adTimerImage.get()) ring->fillAmount = 1;
  while (true) {
    co_await WaitForSeconds{OfferCountdown::kTickSeconds};
    if (!countdown.Tick()) {
      countdownEnding_ = true;  // the routine ends itself: it is not stopped from inside
      // Running out of time takes the same path as declining, which closes the view and shows the
      // result.
      CancleAdsShow();
      countdownEnding_ = false;
      if (SoundManager* s = Sounds()) s->StopTimerSound();
      co_return;
    }
    if (Image* ring = adTimerImage.get()) ring->fillAmount = countdown.fill();
  }
}

void GamePlayCrazyArrowManager::OnShowAds() {
  if (SoundManager* s = Sounds()) {
    s->StopTimerSound();
    s->PlaybtnSfx();
  }
  // The reward comes back through the receiver registered in Awake, which calls AdShowSucessfully.
  if (PluginController* ads = PluginController::Instance.get()) ads->XemVideo(RewardId::CrazyKnifeContinue);
}

void GamePlayCrazyArrowManager::AdShowSucessfully() {
  // A reward that arrives after the offer has closed (declined or run out) must not revive a run whose
  // result popup is already on its way.
  if (!offerOpen_) {
    Log::Info("Knife thrower: a continue reward arrived after the offer closed; ignored");
    return;
  }
  // Closed before the rest, so a second reward for the same offer is ignored.
  offerOpen_ = false;
  StopCoroutine(currentShowingAdsPopup);
  if (GameObject* view = adsShowView.get()) view->SetActive(false);
  if (SoundManager* s = Sounds()) s->StopTimerSound();
  // Gives back the knife that ended the run: after the third knife the count drops to 2, so the
  // next one spawned is number 3 again.
  totalSpawnKnife = std::max(0, totalSpawnKnife - 1);
  // Must be cleared before GenerateKnife runs, as that refuses to spawn after game over.
  GameManager::isGameOver = false;
  if (KnifeCounter* counter = KnifeCounter::intance.get()) counter->setHitedKnife(totalSpawnKnife);
  // A knife already waiting at the spawn point serves as the replacement.
  if (KnifeSpawnPoint && KnifeSpawnPoint->childCount() == 0) StartCoroutine(GenerateKnife());
}

void GamePlayCrazyArrowManager::CancleAdsShow() {
  offerOpen_ = false;
  if (SoundManager* s = Sounds()) {
    s->StopTimerSound();
    s->PlaybtnSfx();
  }
  // When the countdown itself ended the offer, the routine is still running this call and finishes
  // on its own.
  if (!countdownEnding_) StopCoroutine(currentShowingAdsPopup);
  if (GameObject* view = adsShowView.get()) view->SetActive(false);
  showGameOverPopup();
}

void GamePlayCrazyArrowManager::showGameOverPopup() {
  if (GameObject* view = gameOverView.get())
    if (ResultCrazyArrow* result = view->GetComponent<ResultCrazyArrow>()) result->OnGameOver(0, "");
  if (Text* t = gameOverSocreLbl.get()) t->text = "score: " + std::to_string(GameManager::score());
  if (Text* t = gameOverStageLbl.get()) t->text = "stage " + std::to_string(GameManager::Stage());
  // Offered here, not in GameOver, so the points earned after a continue are included.
  GameManager::Progress().OfferHighScore(GameManager::score());
}

void GamePlayCrazyArrowManager::OpenShop() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  if (KnifeShop* shop = KnifeShop::intance.get()) shop->ShowShop();
}

void GamePlayCrazyArrowManager::SettingClick() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  if (SettingUI* ui = SettingUI::intance.get()) ui->showUI();
}

// Opens the shell's settings, whereas SettingClick opens the game's own panel.
void GamePlayCrazyArrowManager::OnButtonSetting() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  ShellHooks::ShowSetting();
}

void GamePlayCrazyArrowManager::OnButtonBackHome() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  ShellHooks::GoHome(false);
}

}  // namespace twelve::knife
