// The ad service: break pacing on scaled time, the three break calls, load retries, the reward
// dispatch, app-open ads on resume, and revenue reports.
#include "services/PluginController.h"

#include "services/AdjustTracking.h"
#include "services/AnalyticsController.h"
#include "services/WaitShowAds.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

// Tests the ad controller against fake ad, analytics and attribution services. Boot creates the
// three service components, runs a frame and reports the SDK ready, which starts the loads; tests
// then fire ad events or move the clock and lifecycle. Analytics, attribution and game receivers
// all append to one shared journal, so the order of calls across them can be compared. The journal
// is static and outlives a test, so SetUp and Boot clear it, and Boot must come before the actions
// being checked.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Fakes that write into one journal, so the order across services shows.
struct JournalAnalytics : FakeAnalytics {
  // The base call comes first, so an event on which it throws never reaches the journal.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& p = {}) override {
    FakeAnalytics::LogEvent(name, p);
    Journal().push_back("analytics " + name);
  }
};
struct JournalAttribution : FakeAttribution {
  // The entry holds the token rather than the event name, which is why expected lines read like
  // "attribution t:watch_ads_interstitial".
  void TrackEvent(const std::string& token) override {
    FakeAttribution::TrackEvent(token);
    Journal().push_back("attribution " + token);
  }
};

// A game's receiver: registers for its reward id on its first frame.
class Receiver : public Component {
 public:
  // Must be set before the first frame, because Start registers under the value it finds then.
  int id = 0;
  bool throws = false;
  int paid = 0;
  void Start() override {
    RewardReceivers::Set(id, this, [this] {
      // Counted before the throw, so a failing receiver still shows that it was called.
      ++paid;
      Journal().push_back("game " + std::to_string(id));
      if (throws) throw std::runtime_error("receiver failed");
    });
  }
};

class PluginControllerTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Journal().clear();
    // The fixture's pointers and the installed services must be the same objects, or the tests
    // would inspect fakes that the controller never calls. They are replaced after the base SetUp
    // and before any component is created.
    analytics = std::make_shared<JournalAnalytics>();
    attribution = std::make_shared<JournalAttribution>();
    Sdk::Install(analytics);
    Sdk::Install(attribution);
  }
  // The service objects as the app has them, with the SDK reported ready.
  void Boot() {
    GameObject* go = GameObject::Create("Services");
    go->AddComponent<AnalyticsController>();
    go->AddComponent<AdjustTracking>();
    plugin = go->AddComponent<PluginController>();
    Engine::Frame(0.02f);
    // Fired after the frame, so the controller has started by the time the SDK reports ready.
    ads->FireReady();
    Journal().clear();  // the retention event of the first launch
    attribution->tokens.clear();
  }
  void FireReward() {
    // Fires the reward event directly, without showing a video. The game that gets paid is chosen
    // by plugin->video, which a test must set first, directly or through XemVideo.
    ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
  }
  PluginController* plugin = nullptr;
};

TEST_F(PluginControllerTest, StartsTheSdksAndLoadsEveryFormatWhenReady) {
  Boot();
  EXPECT_EQ(ads->sdkKey, std::string(86, 'k'));
  EXPECT_EQ(attribution->appToken, "abcdefghijkl");
  EXPECT_TRUE(attribution->production);
  for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
    EXPECT_EQ(ads->CountOf("Load", f), 1) << AdFormatName(f);
  // The banner is created once during set-up but is not shown.
  EXPECT_EQ(ads->CountOf("CreateBanner"), 1);
  EXPECT_EQ(ads->bannerParameters["adaptive_banner"], "true");
  EXPECT_EQ(ads->CountOf("ShowBanner"), 0) << "home_banner is 0";
}

// A mediation service whose call of one name throws, as a failing SDK does.
struct FailingAds : FakeAdMediation {
  std::string failing;
  // Each override calls this before its base, so a failing call throws without being recorded as
  // made.
  void Fail(const std::string& what) const {
    if (what == failing) throw std::runtime_error(what + " failed");
  }
  void CreateBanner(const std::string& u, BannerPosition p) override {
    Fail("CreateBanner");
    FakeAdMediation::CreateBanner(u, p);
  }
  void SetBannerExtraParameter(const std::string& u, const std::string& k, const std::string& v) override {
    Fail("SetBannerExtraParameter");
    FakeAdMediation::SetBannerExtraParameter(u, k, v);
  }
  void SetBannerBackgroundColor(const std::string& u, Color c) override {
    Fail("SetBannerBackgroundColor");
    FakeAdMediation::SetBannerBackgroundColor(u, c);
  }
  void Load(AdFormat f, const std::string& u) override {
    Fail(std::string("Load ") + AdFormatName(f));
    FakeAdMediation::Load(f, u);
  }
};

TEST_F(PluginControllerTest, AFailingSetUpStepLeavesTheOtherFormatsWorking) {
  for (const char* failing : {"CreateBanner", "SetBannerExtraParameter", "SetBannerBackgroundColor", "Load APPOPEN"}) {
    SCOPED_TRACE(failing);
    Engine::Reset();
    auto failingAds = std::make_shared<FailingAds>();
    failingAds->failing = failing;
    // The fixture's pointer is swapped along with the installed service, so Boot, the counts and
    // the fired events all use the failing one.
    ads = failingAds;
    Sdk::Install(ads);
    EXPECT_NO_THROW(Boot());
    // Interstitial and rewarded loads still happen exactly once, so a step that throws does not
    // end the set-up after it.
    EXPECT_EQ(ads->CountOf("Load", AdFormat::Interstitial), 1);
    EXPECT_EQ(ads->CountOf("Load", AdFormat::Rewarded), 1);
    EXPECT_EQ(ads->Events(AdFormat::Interstitial).revenuePaid.Count(), 2) << "ours and the tracker's";
    // The app-open ad is loaded again when one is dismissed; that load is guarded too.
    EXPECT_NO_THROW(ads->Events(AdFormat::AppOpen).hidden.Fire("d", ads->InfoOf(AdFormat::AppOpen)));
    EXPECT_TRUE(Logged(std::string(failing) + " failed"));
  }
}

// The period is 45 s of scaled time: at scale 2 it passes in 22.5 real seconds, and at scale 0 it
// never does. Each row stops half a second short, checks that nothing is due, then runs the rest.
TEST_F(PluginControllerTest, ABreakFallsDueAfterTimeWatchadsSecondsOfScaledTime) {
  struct Case {
    float scale;
    float realSecondsToDue;  // 0: never
  } cases[] = {{1, 45}, {2, 22.5f}, {0, 0}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.scale);
    Engine::Reset();
    Boot();
    Time::SetTimeScale(c.scale);
    if (c.realSecondsToDue == 0) {
      // With time stopped, 120 s is well over two normal periods and still brings no break.
      Run(120, 0.25f);
      EXPECT_FALSE(plugin->HaveShowInter);
      continue;
    }
    // Steps of 0.25 s are exact in binary, so the sums meet the limit without rounding error and
    // the last half second can be checked sharply.
    Run(c.realSecondsToDue - 0.5f, 0.25f);
    EXPECT_FALSE(plugin->HaveShowInter);
    Run(0.5f, 0.25f);
    EXPECT_TRUE(plugin->HaveShowInter);
    // The clock stands at 0 while the break is due.
    Run(60, 0.25f);
    EXPECT_TRUE(plugin->HaveShowInter);
    EXPECT_EQ(plugin->TimePush, 0);
  }
}

TEST_F(PluginControllerTest, ARewardedVideoCancelsADueBreakAndTheNextComesAFullPeriodLater) {
  Boot();
  Run(45, 0.25f);
  ASSERT_TRUE(plugin->HaveShowInter);
  plugin->XemVideo(2);  // no video loaded: nothing shows, the break is cancelled all the same
  EXPECT_FALSE(plugin->HaveShowInter);
  EXPECT_EQ(plugin->video, 2);
  EXPECT_EQ(ads->CountOf("Show"), 0);
  // 44.5 s after the cancelled break nothing is due, and half a second later it is: the cancel
  // leaves a whole 45 s period to run.
  Run(44.5f, 0.25f);
  EXPECT_FALSE(plugin->HaveShowInter);
  Run(0.5f, 0.25f);
  EXPECT_TRUE(plugin->HaveShowInter);

  // Asked for while no break is due, a video leaves the clock where it is.
  plugin->HaveShowInter = false;
  // A value other than 0 shows up any reset of the clock.
  plugin->TimePush = 10;
  plugin->XemVideo(1);
  EXPECT_EQ(plugin->TimePush, 10);
}

TEST_F(PluginControllerTest, BreakCallsShowTheOverlayOnlyWhenDueAndAllowed) {
  Boot();
  GameObject* overlayObject = GameObject::Create("Overlay");
  WaitShowAds* overlay = overlayObject->AddComponent<WaitShowAds>();
  // With no break due the call returns false and the overlay stays hidden.
  EXPECT_FALSE(plugin->ShowAdsBreak());
  EXPECT_FALSE(overlayObject->activeSelf());

  plugin->HaveShowInter = true;
  plugin->ShowAdsWhenRestart();
  EXPECT_FALSE(overlayObject->activeSelf()) << "restart breaks are off while restart_ads is 0";
  plugin->restart_ads = 1;
  plugin->ShowAdsWhenRestart();
  EXPECT_TRUE(overlayObject->activeSelf());
  // Hidden by hand so that the next call has to show it again. The break was not used up by
  // showing the overlay, as ShowAdsBreak still finds it due without the flag being set anew.
  overlayObject->SetActive(false);
  plugin->restart_ads = 0;
  EXPECT_TRUE(plugin->ShowAdsBreak()) << "the plain break ignores restart_ads";
  EXPECT_TRUE(overlayObject->activeSelf());
  // The overlay begins with its full countdown.
  EXPECT_EQ(overlay->TimeCount, overlay->TimeShowAds);
}

TEST_F(PluginControllerTest, ShowAdsShowsADueLoadedInterstitialAndKeepsTheBreakOtherwise) {
  Boot();
  // With nothing due, ShowAds returns before its first log line.
  plugin->ShowAds();
  EXPECT_FALSE(Logged("Show Inter Ads")) << "nothing is due";

  plugin->HaveShowInter = true;
  plugin->ShowAds();
  EXPECT_TRUE(Logged("Show Inter Ads"));
  // The shorter message is the start of the longer one, so this second check is what shows that
  // the call was made but found no loaded ad.
  EXPECT_FALSE(Logged("Show Inter Ads Ready"));
  EXPECT_TRUE(plugin->HaveShowInter) << "no interstitial loaded: the break stays due";

  // Now that an ad is loaded, the same pending break is spent: the flag clears and IsShowing is
  // set.
  ads->SetReady(AdFormat::Interstitial, true);
  plugin->ShowAds();
  EXPECT_TRUE(Logged("Show Inter Ads Ready"));
  EXPECT_FALSE(plugin->HaveShowInter);
  EXPECT_TRUE(plugin->IsShowing);
  EXPECT_EQ(ads->CountOf("Show", AdFormat::Interstitial), 1);
  // Here analytics comes before attribution; for rewards the order is the other way round.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"analytics watch_ads_interstitial",
                                                 "attribution t:watch_ads_interstitial"}));
}

TEST_F(PluginControllerTest, AFailedDisplayClearsIsShowingAndLoadsAgain) {
  Boot();
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    SCOPED_TRACE(AdFormatName(f));
    ads->SetReady(f, true);
    if (f == AdFormat::Interstitial) {
      plugin->HaveShowInter = true;
      plugin->ShowAds();
    } else {
      plugin->XemVideo(1);
    }
    ASSERT_TRUE(plugin->IsShowing);
    // Taken after the show, so the extra load counted below comes from the failed display alone.
    int loads = ads->CountOf("Load", f);
    ads->Events(f).displayFailed.Fire("u", AdError{}, ads->InfoOf(f));
    EXPECT_FALSE(plugin->IsShowing);
    EXPECT_EQ(ads->CountOf("Load", f), loads + 1);
  }
  // So the next real resume counts as one.
  AppLifecycle::ColdStart();
  AppLifecycle::GoAway();
  AppLifecycle::ComeBack();
  // Had IsShowing stayed set, this resume would have been taken for the return from an ad and the
  // count would still be 0.
  EXPECT_EQ(plugin->CountOpenApp, 1);
}

TEST_F(PluginControllerTest, FailedLoadsRetryAfterDoublingDelaysCappedAt64sPerFormat) {
  Boot();
  // Fails one load, then checks 0.1 s before the delay that no retry has come and 0.1 s after it
  // that exactly one has.
  auto failAndExpectRetryAfter = [&](AdFormat f, float delay) {
    int loads = ads->CountOf("Load", f);
    ads->Events(f).loadFailed.Fire("u", AdError{204, "no fill"});
    Run(delay - 0.1f, 0.05f);
    EXPECT_EQ(ads->CountOf("Load", f), loads) << "too early, delay " << delay;
    Run(0.2f, 0.05f);
    EXPECT_EQ(ads->CountOf("Load", f), loads + 1) << "delay " << delay;
  };
  // Delays double with each failure in a row: 2, 4, 8, 16, 32, 64. The seventh failure would give
  // 128 but is held at 64.
  for (float d : {2, 4, 8, 16, 32, 64, 64}) failAndExpectRetryAfter(AdFormat::Interstitial, d);
  failAndExpectRetryAfter(AdFormat::Rewarded, 2);  // its own counter
  // The rewarded failure in between did not touch this count, so the interstitial delay is still
  // at its cap.
  failAndExpectRetryAfter(AdFormat::Interstitial, 64);
  // A successful load sets the count back to 0, and the next failure waits 2 s again.
  ads->Events(AdFormat::Interstitial).loaded.Fire("u", ads->InfoOf(AdFormat::Interstitial));
  EXPECT_EQ(plugin->retryAttempt, 0);
  failAndExpectRetryAfter(AdFormat::Interstitial, 2);
}

TEST_F(PluginControllerTest, ARewardSendsItsEventsThenPaysTheGameThenClearsThePendingId) {
  Boot();
  // Indexed by reward id, so the order must match the ids and there must be an entry for each one
  // below Count. The last is null: that reward sends no event but still pays its game.
  const char* events[] = {"RewardKrestal", "RewardAddBottle", "RewardAddUndo", "RewardMorvix",
                          "RewardAddMorvix", "RewardCrazyKnife", nullptr};
  for (int id = 0; id < RewardId::Count; ++id) {
    SCOPED_TRACE(id);
    Journal().clear();
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<Receiver>()->id = id;
    // The receiver registers in this frame; without it the reward would find no game to pay.
    Engine::Frame(0.02f);
    ads->SetReady(AdFormat::Rewarded, true);
    // Stores the id as pending and shows the loaded video; the reward event later pays whichever
    // id is pending.
    plugin->XemVideo(id);
    EXPECT_TRUE(plugin->IsShowing);
    FireReward();
    std::vector<std::string> expected;
    if (events[id]) {
      // The attribution tracker knows a token only for the knife thrower's reward.
      if (std::string(events[id]) == "RewardCrazyKnife") expected.push_back("attribution t:RewardCrazyKnife");
      expected.push_back(std::string("analytics ") + events[id]);
    }
    expected.push_back("game " + std::to_string(id));
    // Comparing the whole journal checks the order and that nothing extra was sent: attribution
    // where a token exists, analytics, then the game.
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(plugin->video, -1);
    EXPECT_FALSE(plugin->IsShowing);
    // The game is destroyed and a frame run before the next id, so a past receiver does not linger
    // in the journal of a later round.
    Destroy(game);
    Engine::Frame(0.02f);
  }
}

TEST_F(PluginControllerTest, ARewardForAGoneOrFailingReceiverStillClearsThePendingId) {
  Boot();
  GameObject* game = GameObject::Create("WaterSort");
  Receiver* r = game->AddComponent<Receiver>();
  r->id = RewardId::WaterSortAddUndo;
  Engine::Frame(0.02f);
  ASSERT_TRUE(RewardReceivers::IsAlive(RewardId::WaterSortAddUndo));
  Destroy(game);  // the player left the game while the video played
  Engine::Frame(0.02f);
  // Sets the pending id directly, since no video is loaded here to be shown.
  plugin->video = RewardId::WaterSortAddUndo;
  FireReward();
  EXPECT_EQ(plugin->video, -1);
  // The analytics event is still sent although nobody is left to pay.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"analytics RewardAddUndo"}));
  EXPECT_TRUE(Logged("Reward 2 has no open game to receive it"));

  GameObject* knife = GameObject::Create("Knife");
  Receiver* failing = knife->AddComponent<Receiver>();
  failing->id = RewardId::CrazyKnifeContinue;
  failing->throws = true;
  Engine::Frame(0.02f);
  plugin->video = RewardId::CrazyKnifeContinue;
  // The receiver's exception is caught on the way, and the pending id is cleared even so;
  // otherwise a later reward could pay this game again.
  EXPECT_NO_THROW(FireReward());
  EXPECT_EQ(failing->paid, 1);
  EXPECT_EQ(plugin->video, -1);

  Journal().clear();
  // Ids run from 0 to 6, so 7 is the first past the end. These send no events and pay no game, but
  // the pending id still ends at -1.
  for (int pending : {-1, 7, 100}) {
    plugin->video = pending;
    FireReward();
    EXPECT_EQ(plugin->video, -1);
  }
  EXPECT_TRUE(Journal().empty()) << "no id, or one outside 0..6, pays nothing";
}

TEST_F(PluginControllerTest, AppOpenAdsShowOnResumesPastTheThresholdButNeverBackFromAnAd) {
  Boot();
  plugin->open_ads_resume = 2;
  ads->SetReady(AdFormat::AppOpen, true);
  AppLifecycle::ColdStart();
  EXPECT_EQ(plugin->CountOpenApp, 0) << "a cold start is not a resume";
  // One trip away and back. Time is stopped while the app is away.
  auto resume = [] {
    AppLifecycle::GoAway();
    EXPECT_EQ(Time::timeScale(), 0);
    AppLifecycle::ComeBack();
  };
  resume();
  resume();
  // The count must go past the threshold, not just reach it: with open_ads_resume at 2, the first
  // two resumes show nothing and the third shows the ad.
  EXPECT_EQ(ads->CountOf("Show", AdFormat::AppOpen), 0);
  resume();
  EXPECT_EQ(ads->CountOf("Show", AdFormat::AppOpen), 1);
  // One load came from Boot and one from the show.
  EXPECT_EQ(ads->CountOf("Load", AdFormat::AppOpen), 2) << "the next one loads at once";
  EXPECT_TRUE(plugin->IsShowing);
  resume();  // back from the app-open ad
  // A resume while IsShowing is set only clears it. It neither adds to the count, which stays 3,
  // nor shows another ad, so closing an ad cannot lead straight to the next.
  EXPECT_FALSE(plugin->IsShowing);
  EXPECT_EQ(plugin->CountOpenApp, 3);
  EXPECT_EQ(ads->CountOf("Show", AdFormat::AppOpen), 1);

  plugin->open_ads_resume = 0;
  // An ad is ready again, so the missing shows below come from the setting and not from an empty
  // slot.
  ads->SetReady(AdFormat::AppOpen, true);
  for (int i = 0; i < 5; ++i) resume();
  EXPECT_EQ(ads->CountOf("Show", AdFormat::AppOpen), 1) << "0 turns app-open ads off";
}

TEST_F(PluginControllerTest, RevenueGoesToBothServicesAndAFailingAnalyticsIsSwallowed) {
  Boot();
  AdInfo info = ads->InfoOf(AdFormat::Interstitial);
  ads->Events(AdFormat::Interstitial).revenuePaid.Fire("u", info);
  ASSERT_EQ(analytics->events.size(), 1u);
  auto& impression = analytics->events[0];
  EXPECT_EQ(impression.name, "ad_impression");
  std::vector<std::string> names;
  for (auto& p : impression.parameters) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  // The value must be held as a double and the currency as a string, since std::get throws on any
  // other type.
  EXPECT_EQ(std::get<double>(impression.parameters[4].value), 0.5);
  EXPECT_EQ(std::get<std::string>(impression.parameters[5].value), "USD");
  ASSERT_EQ(attribution->revenue.size(), 1u);
  EXPECT_EQ(attribution->revenue[0].currency, "USD");
  EXPECT_EQ(attribution->revenue[0].network, "FakeNetwork");
  // A revenue event reaches attribution as a revenue record, not as a token.
  EXPECT_TRUE(attribution->tokens.empty()) << "InterAll has no token";
  EXPECT_TRUE(Logged("Interstitial revenue paid"));

  analytics->throwing = true;
  // Both services now throw, and neither error may reach the ad SDK that fired the event.
  attribution->throwing = true;
  EXPECT_NO_THROW(ads->Events(AdFormat::Banner).revenuePaid.Fire("u", info));
  EXPECT_TRUE(Logged("ad_impression: analytics service failed"));
}

TEST_F(PluginControllerTest, TheConsentFlowIsAskedForAndItsOutcomeIgnored) {
  Boot();
  plugin->LoadAndShowCmpFlow();
  EXPECT_EQ(ads->CountOf("ShowConsentFlow"), 1);
  // The callback must have been handed over before the test can call it.
  ASSERT_TRUE(ads->consentDone);
  const AdError failure{3, "form unavailable"};
  // The number of ad calls so far; an equal number after the failed outcome shows that no load or
  // show followed.
  const size_t calls = ads->calls.size();
  ads->consentDone(&failure);
  EXPECT_EQ(ads->calls.size(), calls) << "an outcome changes nothing";
  EXPECT_FALSE(plugin->IsShowing);
  plugin->OnPushPermissionAnswer(true);
  plugin->OnPushPermissionAnswer(false);
  EXPECT_TRUE(Logged("Push notification permission granted"));
  EXPECT_TRUE(Logged("Push notification permission denied"));
}

TEST_F(PluginControllerTest, TheReviewFlowLaunchesOnlyAfterAnAnswerWithoutError) {
  Boot();
  plugin->RequestReview();
  ASSERT_EQ(review->requests.size(), 1u);
  // A frame passes with the request still unanswered, and nothing may be launched yet.
  Engine::Frame(0.02f);
  EXPECT_TRUE(review->launches.empty());
  review->requests[0]->info.id = 42;
  // The id is filled in before done is set, as the flow reads the answer once the request is
  // finished.
  review->requests[0]->done = true;
  Engine::Frame(0.02f);
  EXPECT_EQ(review->launchedWith, std::vector<int>{42});

  plugin->RequestReview();
  // A finished request that carries an error ends the flow, so the launch count stays at 1.
  review->requests[1]->error = "quota";
  review->requests[1]->done = true;
  Engine::Frame(0.02f);
  EXPECT_EQ(review->launches.size(), 1u);
}

}  // namespace
}  // namespace twelve
