// The mediation stand-in as the app sees it: delayed loads that can fail, full-screen ads that take
// focus and pause away and give them back, rewarded countdowns, and the banner.
#include "platform/sdk/LocalAdMediation.h"

#include "tests/platform/sdk/SdkFixture.h"

namespace twelve {
namespace {

class LocalAdMediationTest : public test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    Sdk::Ads();
    ads = Sdk::LocalAds();
    ASSERT_NE(ads, nullptr);
    recorder = GameObject::Create("App")->AddComponent<test::LifecycleRecorder>();
    AppLifecycle::ColdStart();
    // Calls made during the cold start are dropped, so a test can compare the whole list with what
    // its ad caused.
    recorder->calls.clear();
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner}) {
      AdFormatEvents& e = ads->Events(f);
      std::string name = AdFormatName(f);
      // `name` is captured by copy because it lives for one pass of the loop, while the callback
      // stays registered for the test.
      e.loaded.Add([this, name](const std::string&, const AdInfo&) { events.push_back(name + " loaded"); });
      e.loadFailed.Add([this, name](const std::string&, const AdError&) { events.push_back(name + " loadFailed"); });
      e.displayed.Add([this, name](const std::string&, const AdInfo&) { events.push_back(name + " displayed"); });
      e.hidden.Add([this, name](const std::string&, const AdInfo&) { events.push_back(name + " hidden"); });
      e.displayFailed.Add(
          [this, name](const std::string&, const AdError&, const AdInfo&) { events.push_back(name + " displayFailed"); });
      e.revenuePaid.Add([this, name](const std::string&, const AdInfo& i) {
        events.push_back(name + " revenue");
        // Sits inside the callback, so a payment of zero or less fails whichever test caused it.
        EXPECT_GT(i.revenue, 0);
      });
      e.rewardReceived.Add(
          [this, name](const std::string&, const AdReward&, const AdInfo&) { events.push_back(name + " reward"); });
    }
  }
  // Brackets the initialisation delay: not ready after 0.4 s, ready after 0.6 s. Tests that load
  // ads successfully call this first.
  void Ready() {
    bool ready = false;
    ads->Initialize("key", [&] { ready = true; });
    Run(0.4f);
    ASSERT_FALSE(ready);
    Run(0.2f);
    ASSERT_TRUE(ready);
  }
  // Needs Ready first. 1.05 s is 21 frames of 0.05 s, just past the load delay, and clearing
  // `events` leaves the list to what the test does next.
  void LoadNow(AdFormat f) {
    ads->Load(f, "unit");
    Run(1.05f);
    ASSERT_TRUE(ads->IsReady(f, "unit"));
    events.clear();
  }
  LocalAdMediation* ads = nullptr;
  test::LifecycleRecorder* recorder = nullptr;
  std::vector<std::string> events;
};

TEST_F(LocalAdMediationTest, LoadsArriveAfterTheirDelayOrFailAtTheSetRate) {
  ads->Load(AdFormat::Interstitial, "unit");
  Engine::Frame(0.02f);
  EXPECT_EQ(events, std::vector<std::string>{"INTER loadFailed"}) << "nothing loads before initialisation";
  events.clear();
  Ready();
  ads->Load(AdFormat::Interstitial, "unit");
  ads->Load(AdFormat::Interstitial, "unit");  // one load at a time per unit
  // Together the two runs make 1.1 s: nothing at 0.9 s, then a single "loaded" although Load was
  // called twice.
  Run(0.9f);
  EXPECT_TRUE(events.empty());
  Run(0.2f);
  EXPECT_EQ(events, std::vector<std::string>{"INTER loaded"});
  EXPECT_TRUE(ads->IsReady(AdFormat::Interstitial, "unit"));

  events.clear();
  // A rate of 1 fails every load, so the outcome doesn't depend on chance. The failure also has to
  // clear the pending load.
  ads->SetFailureRate(1);
  ads->Load(AdFormat::Rewarded, "unit");
  Run(1.1f);
  EXPECT_EQ(events, std::vector<std::string>{"REWARDED loadFailed"});
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "unit"));
  EXPECT_EQ(ads->PendingLoads(), 0);
}

TEST_F(LocalAdMediationTest, AnInterstitialTakesTheAppAwayUntilItIsClosed) {
  Ready();
  LoadNow(AdFormat::Interstitial);
  ads->Show(AdFormat::Interstitial, "unit");
  Engine::Frame(0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"INTER displayed", "INTER revenue"}));
  // Focus goes before the pause, and closing undoes them in the reverse order.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"focus(false)", "pause(true)"}));
  EXPECT_FALSE(ads->IsReady(AdFormat::Interstitial, "unit")) << "an ad shows once";
  ads->CloseAd();
  EXPECT_TRUE(ads->Showing()) << "not closable for the first seconds";
  // The early CloseAd was ignored, not queued: the ad is still up until a second CloseAd after
  // these 3 s.
  Run(3);
  ASSERT_TRUE(ads->CanClose());
  events.clear();
  ads->CloseAd();
  EXPECT_FALSE(ads->Showing());
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"focus(false)", "pause(true)", "pause(false)", "focus(true)"}));
  EXPECT_EQ(events, std::vector<std::string>{"INTER hidden"});

  events.clear();
  ads->Show(AdFormat::Interstitial, "unit");
  Engine::Frame(0.02f);
  EXPECT_EQ(events, std::vector<std::string>{"INTER displayFailed"}) << "nothing loaded";
}

TEST_F(LocalAdMediationTest, ARewardedVideoPaysAfterItsCountdownAndNotWhenLeftEarly) {
  Ready();
  LoadNow(AdFormat::Rewarded);
  ads->Show(AdFormat::Rewarded, "unit");
  Run(4.9f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "REWARDED reward"), 0);
  // The countdown is 5 s, so 0.1 s is left after 4.9 s. The tolerance of 0.06 allows for one 0.05
  // s frame of drift.
  EXPECT_NEAR(ads->SecondsLeft(), 0.1f, 0.06f);
  Run(0.2f);
  // Two more seconds with the ad still open would show a reward paid again on later frames.
  Run(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "REWARDED reward"), 1) << "once";
  ads->CloseAd();
  EXPECT_EQ(events.back(), "REWARDED hidden");

  LoadNow(AdFormat::Rewarded);
  ads->Show(AdFormat::Rewarded, "unit");
  Run(1);
  ads->CloseAd();
  // Runs past the full 5 s countdown, so a timer left running after the early close would show up
  // as a reward.
  Run(6);
  EXPECT_EQ(std::count(events.begin(), events.end(), "REWARDED reward"), 0);
  EXPECT_EQ(events.back(), "REWARDED hidden");
}

TEST_F(LocalAdMediationTest, TheBannerShowsOnceLoadedAndAskedForAndPaysOncePerLoad) {
  Ready();
  ads->CreateBanner("banner", BannerPosition::BottomCenter);
  ads->ShowBanner("banner");
  // The show request is remembered while the load runs; the banner appears by itself once loaded.
  EXPECT_FALSE(ads->BannerVisible()) << "still loading";
  Run(1.1f);
  EXPECT_TRUE(ads->BannerVisible());
  ads->HideBanner("banner");
  EXPECT_FALSE(ads->BannerVisible());
  ads->ShowBanner("banner");
  EXPECT_TRUE(ads->BannerVisible());
  // Hiding and showing again adds neither a load nor a payment.
  EXPECT_EQ(events, (std::vector<std::string>{"BANNER loaded", "BANNER revenue"}));
  ads->ShowBanner("another unit");
  ads->SetBannerBackgroundColor("banner", Color(1, 0, 0));
  EXPECT_EQ(ads->BannerBackground(), Color(1, 0, 0));
}

}  // namespace
}  // namespace twelve
