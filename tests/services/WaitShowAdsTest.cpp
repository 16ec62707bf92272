// The break countdown overlay: it runs only for a due break, fades in from where it is, counts down on
// scaled time, fades out and then has the interstitial shown.
#include "services/WaitShowAds.h"

#include "platform/ui/CanvasGroup.h"
#include "services/PluginController.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

class WaitShowAdsTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    plugin = Make<PluginController>();
    GameObject* go = GameObject::Create("Overlay");
    group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    overlay = go->AddComponent<WaitShowAds>();
    overlay->Group = group;
    overlay->TimeShowAds = 2;
    overlay->TimeShowPopup = 0.5f;
    Engine::Frame(0.02f);
    ads->FireReady();
    ads->SetReady(AdFormat::Interstitial, true);
  }
  PluginController* plugin = nullptr;
  CanvasGroup* group = nullptr;
  WaitShowAds* overlay = nullptr;
};

TEST_F(WaitShowAdsTest, WithNoBreakDueNothingShows) {
  overlay->Show();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(WaitShowAdsTest, ABreakFadesInCountsDownFadesOutThenShowsTheInterstitial) {
  plugin->HaveShowInter = true;
  EXPECT_TRUE(plugin->ShowAdsBreak());
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  Run(0.6f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(ads->CountOf("Show"), 0);
  Run(1.5f);  // the countdown (2 s) has ended and the fade-out is running
  EXPECT_LT(group->alpha, 1);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(ads->CountOf("Show"), 0);
  Run(0.6f);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(ads->CountOf("Show", AdFormat::Interstitial), 1);
  EXPECT_FALSE(plugin->HaveShowInter);
}

TEST_F(WaitShowAdsTest, ASecondShowRestartsTheCountAndFadesInFromTheCurrentAlpha) {
  plugin->HaveShowInter = true;
  overlay->Show();
  Run(2.2f);  // fading out
  float alpha = group->alpha;
  ASSERT_LT(alpha, 1);
  ASSERT_GT(alpha, 0);
  overlay->Show();
  EXPECT_EQ(overlay->TimeCount, 2);
  Engine::Frame(0.02f);
  EXPECT_GE(group->alpha, alpha) << "fades up from where it was, not from 0";
  Run(1.5f);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(ads->CountOf("Show"), 0);
}

TEST_F(WaitShowAdsTest, TheCountdownStandsStillAtTimeScaleZeroAndACancelledBreakShowsNothing) {
  plugin->HaveShowInter = true;
  overlay->Show();
  Time::SetTimeScale(0);
  Run(10);
  EXPECT_EQ(overlay->TimeCount, 2);
  Time::SetTimeScale(1);
  plugin->XemVideo(0);  // a rewarded video asked for during the overlay
  Run(3);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(ads->CountOf("Show", AdFormat::Interstitial), 0);
}

}  // namespace
}  // namespace twelve
