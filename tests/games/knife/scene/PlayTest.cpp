#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "tests/games/knife/scene/KnifeSceneFixture.h"

namespace twelve::knife::test {
namespace {

TEST_F(KnifeSceneTest, KnivesStickAndAKnifeOnAKnifeEndsTheRun) {
  ads->SetReady(AdFormat::Rewarded, false);  // no continue offer
  Open();
  auto names = analytics->Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Play_CrazyKnife"), names.end());
  EXPECT_EQ(TextOf(Game().lblStage), "STAGE 1");

  ThrowAndStick();
  Knife* stuck = Target()->hitedKnife.at(0).get();
  ASSERT_TRUE(stuck);
  EXPECT_TRUE(stuck->isHitted);
  EXPECT_EQ(stuck->transform()->parent(), Target()->transform());
  EXPECT_EQ(TextOf(Game().lblScore), "1");
  EXPECT_EQ(KnifeCounter::intance->greyCount(), 1);
  // A second lift while the knife flies does nothing: only one knife leaves the hand.
  ASSERT_TRUE(WaitForKnife());
  AimAtKnife();
  Throw();
  Throw();
  EXPECT_EQ(Game().totalSpawnKnife, 2);
  ASSERT_TRUE(harness->RunUntil([] { return GameManager::isGameOver; }, 2));
  EXPECT_EQ(GameManager::score(), 1);  // the failed knife scores nothing
  harness->Seconds(0.4);
  Screenshot("knife_fail.png");
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("ResultCrazyArrow"); }, 3));
  EXPECT_FALSE(Shown("AdsShowView"));
  EXPECT_EQ(TextOf(Game().gameOverSocreLbl), "score: 1");
  EXPECT_EQ(TextOf(Game().gameOverStageLbl), "stage 1");
  EXPECT_EQ(Prefs::GetInt("Player's HighScore"), 1);
  Screenshot("knife_result.png");

  ASSERT_TRUE(harness->Tap("ButtonRestart"));
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  ASSERT_TRUE(WaitForKnife());
  EXPECT_EQ(GameManager::score(), 0);
  EXPECT_EQ(GameManager::Stage(), 1);
  EXPECT_FALSE(GameManager::isGameOver);
}

TEST_F(KnifeSceneTest, TheContinueGivesTheFailedKnifeBackOnlyWhileItsOfferIsOpen) {
  Open();
  ThrowAndStick();
  ASSERT_TRUE(WaitForKnife());
  ThrowAndStick();
  ASSERT_TRUE(WaitForKnife());
  AimAtKnife();
  Throw();  // the third knife meets a stuck one
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("AdsShowView"); }, 3));
  EXPECT_EQ(TextOf(Game().adSocreLbl), "2");
  harness->Seconds(1.0);
  Screenshot("knife_continue.png");
  ASSERT_TRUE(harness->Tap("ButtonWatch"));
  EXPECT_EQ(PluginController::Instance->video, RewardId::CrazyKnifeContinue);
  PayVideo();
  EXPECT_FALSE(Shown("AdsShowView"));
  EXPECT_FALSE(GameManager::isGameOver);
  EXPECT_EQ(KnifeCounter::intance->greyCount(), 2);
  ASSERT_TRUE(WaitForKnife());
  EXPECT_EQ(InHand()->gameObject()->name, "Knife3");  // the failed knife, given back
  EXPECT_EQ(GameManager::score(), 2);
  EXPECT_EQ(Target()->hitedKnife.size(), 2u);

  // The next failure offers again; declined, a late reward no longer revives the run.
  AimAtKnife();
  Throw();
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("AdsShowView"); }, 3));
  ASSERT_TRUE(harness->Tap("ButtonWatch"));
  ASSERT_TRUE(harness->Tap("ButtonNoThanks"));
  PayVideo();
  EXPECT_TRUE(GameManager::isGameOver);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("ResultCrazyArrow"); }, 3));
  harness->Seconds(2.5);
  EXPECT_EQ(InHand(), nullptr);
}

TEST_F(KnifeSceneTest, AnAppleOnTheWayPaysAndTheKnifeStillSticks) {
  Prefs::SetInt("Player's Apple", 7);
  Open();
  EXPECT_EQ(harness->Find("AppleLbl")->GetComponent<Text>()->text, "7");
  // Clear the rim's own apples and put one straight below the centre.
  for (int i = Target()->transform()->childCount() - 1; i >= 0; --i)
    if (GameObject* child = Target()->transform()->GetChild(i)->gameObject(); child->CompareTag("Apple")) Destroy(child);
  harness->Frames(1);
  GameObject* apple = GameObject::Instantiate(Game().ApplePrefab, Target()->gameObject());
  // 90 degrees clockwise from the right is the bottom of the unturned target.
  Circle::setPosInCircle(Target()->transform(), apple->transform(), 90 + Target()->transform()->localRotation(), kAppleGap,
                         kAppleTurn);
  harness->Frames(2);
  int before = GameManager::score();
  Throw();
  ASSERT_TRUE(harness->RunUntil([&] { return GameManager::score() == before + 1; }, 2));
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 8);
  EXPECT_EQ(harness->Find("AppleLbl")->GetComponent<Text>()->text, "8");
}

TEST_F(KnifeSceneTest, AHeadlessRunThroughTheFirstBoss) {
  Open();
  int shots = 0;
  for (int stage = 1; stage <= 4; ++stage) {
    ASSERT_EQ(GameManager::Stage(), stage);
    EXPECT_FALSE(Target()->isBoss);
    if (stage == 2) {
      // Mid-throw: the knife on its way up.
      AimAtGap();
      Throw();
      harness->Frames(3);
      Screenshot("knife_throw.png");
      ASSERT_TRUE(harness->RunUntil([&] { return Target()->hitedKnife.size() == 1; }, 2));
      ASSERT_TRUE(WaitForKnife());
    }
    shots += Target()->totalKnife;
    ClearStage();
    EXPECT_EQ(Prefs::GetInt("MaxStageCrazyKnife"), stage);
    if (stage < 4) ASSERT_TRUE(WaitForKnife());
  }
  // Stage 4 cleared: the start banner, the boss label rule, then the boss.
  EXPECT_TRUE(Shown("BossFightStart"));
  harness->Seconds(0.5);
  Screenshot("knife_boss_banner.png");
  ASSERT_TRUE(WaitForKnife(4));
  EXPECT_FALSE(Shown("BossFightStart"));
  EXPECT_TRUE(Target()->isBoss);
  EXPECT_EQ(TextOf(Game().lblStage).rfind("Boss : ", 0), 0u);
  EXPECT_FALSE(Game().stageIcons[0]->gameObject()->activeSelf());
  shots += Target()->totalKnife;
  ClearStage();
  EXPECT_TRUE(Shown("BossFightEnd"));
  EXPECT_EQ(Prefs::GetInt("MaxStageCrazyKnife"), 5);
  ASSERT_TRUE(WaitForKnife(4));
  EXPECT_EQ(GameManager::Stage(), 6);
  EXPECT_FALSE(Target()->isBoss);
  EXPECT_EQ(TextOf(Game().lblStage), "STAGE 6");
  EXPECT_EQ(GameManager::score(), shots);
}

TEST_F(KnifeSceneTest, TwoBackReleasesWithinThreeSecondsQuitFromAnyScene) {
  Open();
  harness->Key(static_cast<int>(KeyCode::Escape));
  harness->Frames(1);
  EXPECT_FALSE(AppLifecycle::QuitRequested());  // a first release never quits
  harness->Seconds(3.1);
  harness->Key(static_cast<int>(KeyCode::Escape));
  harness->Frames(1);
  EXPECT_FALSE(AppLifecycle::QuitRequested());  // too late: the window starts again
  Controller::Instance->LoadScene("Home", false);
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  ASSERT_TRUE(GeneralFunction::intance);
  // Like the back key, the knife game's frame pacing (60 a second, no vertical sync) outlives its scene.
  EXPECT_EQ(Time::targetFrameRate(), 60);
  EXPECT_EQ(Time::vSyncCount(), 0);
  harness->Seconds(0.5);
  harness->Key(static_cast<int>(KeyCode::Escape));
  harness->Frames(1);
  EXPECT_TRUE(AppLifecycle::QuitRequested());
}

}  // namespace
}  // namespace twelve::knife::test

namespace twelve::knife::test {
namespace {

TEST_F(KnifeSceneTest, AStageClearShowsADueInterstitialOnlyWhenTheRemoteSwitchIsOn) {
  for (int switchOn : {0, 1}) {
    SCOPED_TRACE(switchOn);
    Open();
    ads->SetReady(AdFormat::Interstitial, true);
    PluginController::Instance->AdsNextLevelKnife = switchOn;
    PluginController::Instance->HaveShowInter = true;  // a break is due
    ClearStage();
    EXPECT_EQ(ads->CountOf("Show", AdFormat::Interstitial), switchOn);
    EXPECT_EQ(PluginController::Instance->HaveShowInter, switchOn == 0);
    ads->calls.clear();
  }
}

}  // namespace
}  // namespace twelve::knife::test
