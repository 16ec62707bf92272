// The services as the app builds them, on the local stand-ins: the break from clock to closed ad, a
// rewarded video paid into a game, what reaches the service records, remote values from the data
// folder, and what the overlays draw.
#include "services/ServiceObjects.h"

#include "platform/gfx/Graphics.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalReview.h"
#include "platform/store/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Style.h"
#include "services/PluginController.h"
#include "services/WaitShowAds.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

class ServiceObjectsTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The base SetUp has just installed the fakes and test identifiers, so both are replaced after
    // it. Tests therefore take tokens and keys from ServiceSettings::Get() and not from the
    // fixture's literals.
    Sdk::InstallLocal();
    ServiceSettings::Reload();
  }
  void Boot() {
    root = GameObject::Create("Controller");
    home = GameObject::Create("Home", root)->AddComponent<test::FakeHome>();
    AddServiceObjects(root);
    AppLifecycle::ColdStart();
    // Worker tasks and the main-thread queue take turns until the start-up chains have settled.
    for (int i = 0; i < 100; ++i) {
      // A finished task may queue main-thread work, and that work may start another task, hence
      // the alternation. The 100 rounds add 2 s of clock, far short of the 45 s to the first
      // break.
      Tasks::WaitAll();
      Engine::Frame(0.02f);
    }
    plugin = PluginController::Instance.get();
    ASSERT_NE(plugin, nullptr);
    ads = Sdk::LocalAds();
    ASSERT_NE(ads, nullptr);
  }
  static std::vector<std::string> Events(const char* file, const char* field) {
    std::vector<std::string> out;
    // Records without the field are skipped and file order is kept, so one file can be read by
    // different fields, as attribution.jsonl is by "type" and "token".
    for (auto& j : JsonLines::ReadAll(file))
      if (j.contains(field)) out.push_back(j[field].get<std::string>());
    return out;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  GameObject* root = nullptr;
  test::FakeHome* home = nullptr;
  PluginController* plugin = nullptr;
  LocalAdMediation* ads = nullptr;
};

TEST_F(ServiceObjectsTest, ABreakRunsFromTheClockThroughTheOverlayToAClosedInterstitial) {
  Boot();
  ASSERT_TRUE(ads->IsReady(AdFormat::Interstitial, plugin->adUnitId));
  home->gameObject()->SetActive(false);  // in a game
  // The wait matches time_watchads, which is 45 with an empty store. Steps of 0.1 s need about 450
  // frames instead of 2250.
  Run(45, 0.1f);
  ASSERT_TRUE(plugin->HaveShowInter);
  EXPECT_TRUE(plugin->ShowAdsBreak());
  // The overlay's fades and countdown come before the ad, and 3.5 s is enough for all of them.
  Run(3.5f);
  ASSERT_NE(ads->Showing(), nullptr);
  EXPECT_EQ(ads->Showing()->format, AdFormat::Interstitial);
  EXPECT_TRUE(plugin->IsShowing);
  EXPECT_EQ(Time::timeScale(), 0) << "the ad pauses the app";
  // Run counts real seconds, so it finishes even though the ad holds the time scale at 0.
  Run(3);
  ads->CloseAd();
  EXPECT_EQ(ads->Showing(), nullptr);
  EXPECT_FALSE(plugin->IsShowing);
  EXPECT_EQ(plugin->CountOpenApp, 0) << "back from an ad is not a resume";
  Time::SetTimeScale(1);  // the shell's focus handling, which this test has not got
  Run(1.2f);
  EXPECT_TRUE(ads->IsReady(AdFormat::Interstitial, plugin->adUnitId)) << "the next one loads";

  auto analytics = Events("analytics.jsonl", "event");
  EXPECT_TRUE(Has(analytics, "login"));
  EXPECT_TRUE(Has(analytics, "watch_ads_interstitial"));
  EXPECT_TRUE(Has(analytics, "ad_impression"));
  auto attribution = Events("attribution.jsonl", "type");
  EXPECT_TRUE(Has(attribution, "start"));
  EXPECT_TRUE(Has(attribution, "ad_revenue"));
  EXPECT_TRUE(Has(Events("attribution.jsonl", "token"), ServiceSettings::Get().eventTokens.at("play_day0")));
  // Neither the SDK key nor the ad unit id may appear in the log, so new log lines in the services
  // must leave them out.
  EXPECT_EQ(Log::Captured().find(ServiceSettings::Get().sdkKey), std::string::npos);
  EXPECT_EQ(Log::Captured().find(plugin->adUnitId), std::string::npos);
}

TEST_F(ServiceObjectsTest, ARewardedVideoPaysTheOpenGameAfterItsCountdown) {
  Boot();
  GameObject* game = GameObject::Create("Krestal");
  int paid = 0;
  // FakeHome serves here only as a component that ties the receiver to the game object. Its Awake
  // also points HomeScreenLink at this new instance, away from the one Boot made.
  RewardReceivers::Set(RewardId::KrestalContinue, game->AddComponent<test::FakeHome>(), [&] { ++paid; });
  ASSERT_TRUE(plugin->CheckHaveRewardAds());
  plugin->XemVideo(RewardId::KrestalContinue);
  Run(4.5f);
  EXPECT_EQ(paid, 0);
  // Nothing is paid at 4.5 s and one payment is there at 5.5 s, before CloseAd is called, so the
  // reward depends on the countdown and not on closing the ad.
  Run(1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(plugin->video, -1);
  ads->CloseAd();
  EXPECT_EQ(ads->Showing(), nullptr);
  EXPECT_TRUE(Has(Events("analytics.jsonl", "event"), "RewardKrestal"));
}

TEST_F(ServiceObjectsTest, RemoteValuesFromTheDataFolderReachTheAdServiceAndTheStore) {
  // The file must exist before Boot, which runs the start-up fetch. Here the values are JSON
  // numbers and booleans instead of strings: 20.5 is cut to 20 and true becomes 1.
  ASSERT_TRUE(Files::WriteAtomic(dataDir_ + "/remote-config.json",
                                 R"({"time_watchads": 20.5, "home_banner": true, "open_ads_resume": 2})"));
  Boot();
  EXPECT_EQ(plugin->time_watchads, 20);
  EXPECT_EQ(plugin->home_banner, 1);
  EXPECT_EQ(plugin->open_ads_resume, 2);
  EXPECT_EQ(Prefs::GetInt("time_watchads"), 20);
  EXPECT_EQ(home->setBottomCalls, 1);
}

TEST_F(ServiceObjectsTest, WithoutARemoteFileTheStoredValuesStay) {
  // 60 differs from the 45 of an empty store, so the check below proves that the number was read
  // back.
  Prefs::SetInt("time_watchads", 60);
  Boot();
  EXPECT_EQ(plugin->time_watchads, 60);
  EXPECT_TRUE(Logged("Fetch encountered an error."));
  EXPECT_EQ(home->setBottomCalls, 0);
}

TEST_F(ServiceObjectsTest, TheCopyThatComesWithEachHomeLoadReadsTheStoreButTakesNothingOver) {
  Boot();
  WaitShowAds* overlay = WaitShowAds::Instance.get();
  // Written after Boot, 33 separates the two controllers: the copy reads it on creation, while the
  // running plugin keeps 45.
  Prefs::SetInt("time_watchads", 33);
  // Each load of the home scene builds the whole tree again; the controller copy destroys itself.
  GameObject* copy = GameObject::Create("Controller");
  AddServiceObjects(copy);
  PluginController* copied = copy->GetComponentInChildren<PluginController>(true);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->time_watchads, 33) << "its creation step still reads the store";
  // Destroying the copy before any frame runs is what keeps it from sending a second play_day0 or
  // login event.
  Destroy(copy);
  for (int i = 0; i < 50; ++i) {
    Tasks::WaitAll();
    Engine::Frame(0.02f);
  }
  EXPECT_EQ(PluginController::Instance.get(), plugin);
  EXPECT_EQ(WaitShowAds::Instance.get(), overlay);
  EXPECT_EQ(plugin->time_watchads, 45);
  auto tokens = Events("attribution.jsonl", "token");
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), ServiceSettings::Get().eventTokens.at("play_day0")), 1)
      << "the copy never reaches its first frame";
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), std::string()), 0);
  auto analytics = Events("analytics.jsonl", "event");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "login"), 1);
}

// What the views put on screen; with TWELVE_SERVICE_SHOTS set to a folder, each state is saved there.
class ServiceViewsDraw : public ServiceObjectsTest {
 protected:
  void SetUp() override {
    ServiceObjectsTest::SetUp();
    ASSERT_TRUE(Graphics::Init({.headless = true, .width = 720, .height = 1280}));
  }
  void TearDown() override {
    // The objects go while graphics still exist; the engine reset in the base TearDown would come
    // after the shutdown.
    Engine::Reset();
    Graphics::Shutdown();
    ServiceObjectsTest::TearDown();
  }
  void Render(const std::string& shot) {
    Canvas::UpdateAll();
    // The background's red is 0x31, or 49 / 255 = 0.19. It lies below the limits for the banner
    // (0.9) and the card (0.4) and above the one for the ad panel (0.1), so bare background fails
    // each of those checks.
    Graphics::BeginFrame(Style::Rgb(0x312E81));
    for (Canvas* c : Canvas::DrawOrder()) c->Render(nullptr);
    if (const char* dir = std::getenv("TWELVE_SERVICE_SHOTS")) Graphics::SaveScreenshot(std::string(dir) + "/" + shot);
  }
  // Takes screen coordinates with y counted from the bottom: on the 720 by 1280 view, (360, 20) is
  // in the bottom bar and (20, 1260) near the top left corner.
  static Color At(float x, float y) {
    Vec2 g = Screen::ToGraphics(Vec2{x, y});
    return Graphics::ReadPixel(static_cast<int>(g.x), static_cast<int>(g.y));
  }
};

TEST_F(ServiceViewsDraw, TheOverlayTheAdPanelTheBannerAndTheRatingDialog) {
  Boot();
  plugin->ShowBanner();
  Engine::Frame(0.02f);
  Render("banner.png");
  Color bar = At(360, 20);
  EXPECT_GT(bar.r, 0.9f) << "a white bar across the bottom";
  EXPECT_GT(bar.b, 0.9f);

  // Set directly to skip the 45 s wait for a break.
  plugin->HaveShowInter = true;
  plugin->ShowAdsBreak();
  Run(0.5f);
  Render("break-countdown.png");
  EXPECT_GT(At(360, 640).r, 0.4f) << "the countdown card in the middle";

  Run(3.2f);
  ASSERT_NE(ads->Showing(), nullptr);
  Engine::Frame(0.02f);
  Render("ad-panel.png");
  EXPECT_LT(At(20, 1260).r, 0.1f) << "the ad covers the whole screen";
  Run(3);
  Engine::Frame(0.02f);
  Render("ad-panel-closable.png");
  ads->CloseAd();
  Time::SetTimeScale(1);
  Run(1.2f);
  plugin->XemVideo(RewardId::KrestalContinue);
  Run(2);
  Render("rewarded-video.png");
  // This brings the video to 5.5 s, past its payment, so the picture shows the earned state.
  Run(3.5f);
  Render("rewarded-earned.png");
  ads->CloseAd();

  auto request = Sdk::Review().RequestReviewFlow();
  Run(0.5f);
  Sdk::Review().LaunchReviewFlow(request->info);
  Engine::Frame(0.02f);
  Render("rating-dialog.png");
  EXPECT_TRUE(Sdk::LocalReviews()->DialogOpen());
}

}  // namespace
}  // namespace twelve
