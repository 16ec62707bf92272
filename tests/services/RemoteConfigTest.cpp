// The remote-configuration chain: every completion waits for the main-thread queue, values are
// converted safely, and they reach the ad service and the store only when activation completes.
#include "services/MyFireBaseRemoteConfig.h"

#include "services/PluginController.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

// Steps the remote-configuration service through its chain by hand. The fake remote holds each
// request until a test calls the matching Complete function, and the result takes effect on the
// next Engine::Frame. The order is dependencies, defaults, fetch, activation, so a test completes
// one step, runs a frame and then checks what changed. The three pointers belong to the current
// engine world, and Build has to set them again after every engine reset.
class RemoteConfigTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Build();
  }
  // The closing frame gives the new components their first update, so a test can complete the
  // dependency check straight after SetUp or Restart.
  void Build() {
    home = GameObject::Create("Home")->AddComponent<test::FakeHome>();
    plugin = Make<PluginController>();
    client = Make<MyFireBaseRemoteConfig>("RemoteConfig");
    Engine::Frame(0.02f);
  }
  // A new launch with an empty store and a fresh service.
  void Restart() {
    // The reset ends the old world, so home, plugin and client must not be used again until Build
    // has replaced them. The store is emptied as well, because a value saved by an earlier case
    // would be read back as the new starting value instead of 45.
    Engine::Reset();
    Prefs::DeleteAll();
    Log::ClearCaptured();
    // A new fake starts its fetch and activation counts at zero. It is installed before Build so
    // that the client created there talks to it.
    remote = std::make_shared<FakeRemoteConfig>();
    Sdk::Install(remote);
    Build();
  }
  // Completes dependencies and defaults, one frame each for the main-thread queue.
  void ThroughDefaults() {
    ASSERT_TRUE(remote->CompleteDependencies(DependencyStatus::Available));
    Engine::Frame(0.02f);
    // The frame after this completion starts the fetch, so callers can go straight on to
    // CompleteFetch.
    ASSERT_TRUE(remote->CompleteDefaults());
    Engine::Frame(0.02f);
  }
  ConfigInfo Succeeded() {
    ConfigInfo info;
    info.lastFetchStatus = LastFetchStatus::Success;
    info.fetchTime = std::chrono::system_clock::now();
    return info;
  }
  test::FakeHome* home = nullptr;
  PluginController* plugin = nullptr;
  MyFireBaseRemoteConfig* client = nullptr;
};

TEST_F(RemoteConfigTest, EachStepRunsOnTheMainThreadAndValuesActOnlyAfterActivation) {
  ASSERT_TRUE(remote->CompleteDependencies(DependencyStatus::Available));
  EXPECT_TRUE(remote->defaults.empty()) << "nothing runs until the main thread drains its queue";
  Engine::Frame(0.02f);
  EXPECT_EQ(remote->defaults.size(), 4u);
  EXPECT_EQ(std::get<std::string>(remote->defaults["config_test_string"]), "default local string");
  // Completing the defaults does not fetch by itself; the count stays 0 until the next frame runs
  // the queued callback.
  ASSERT_TRUE(remote->CompleteDefaults());
  EXPECT_EQ(remote->fetches, 0);
  Engine::Frame(0.02f);
  EXPECT_EQ(remote->fetches, 1);
  EXPECT_EQ(remote->lastCacheExpiration, 0);
  EXPECT_TRUE(Logged("RemoteConfig configured and ready!"));

  // The strings cover several spellings: "30.9" is cut to 30, "true" and "1" become 1, and "false"
  // becomes 0. Two remote keys end up under other names: home_button_ads as AdsBackHome and
  // ads_next_level_knife as AdsNextLevelKnife.
  ASSERT_TRUE(remote->CompleteFetch({}, Succeeded(),
                                    {{"time_watchads", "30.9"}, {"home_banner", "true"}, {"home_button_ads", "1"},
                                     {"open_ads_resume", "2"}, {"restart_ads", "false"},
                                     {"ads_next_level_knife", "true"}, {"show_achiev", "1"}}));
  Engine::Frame(0.02f);
  EXPECT_TRUE(Logged("Fetch completed successfully!"));
  EXPECT_EQ(remote->activations, 1);
  EXPECT_EQ(plugin->time_watchads, 45) << "nothing is copied before activation completes";
  EXPECT_FALSE(Prefs::HasKey("time_watchads"));

  ASSERT_TRUE(remote->CompleteActivation());
  // Activation is complete, but its callback is still queued, so the old 45 must hold for one more
  // frame.
  EXPECT_EQ(plugin->time_watchads, 45);
  Engine::Frame(0.02f);
  EXPECT_EQ(plugin->time_watchads, 30);
  EXPECT_EQ(plugin->home_banner, 1);
  EXPECT_EQ(plugin->AdsBackHome, 1);
  EXPECT_EQ(plugin->open_ads_resume, 2);
  EXPECT_EQ(plugin->restart_ads, 0);
  EXPECT_EQ(plugin->AdsNextLevelKnife, 1);
  EXPECT_EQ(plugin->show_achiev, 1);
  // The fallback of -99 tells a missing key from a stored 0, which matters for restart_ads.
  for (auto [key, value] : {std::pair{"time_watchads", 30}, {"home_banner", 1}, {"AdsBackHome", 1},
                            {"open_ads_resume", 2}, {"restart_ads", 0}, {"AdsNextLevelKnife", 1}, {"show_achiev", 1}})
    EXPECT_EQ(Prefs::GetInt(key, -99), value) << key;
  // Seven values arrived, yet the home screen is refreshed once for the whole pass.
  EXPECT_EQ(home->setBottomCalls, 1);
  EXPECT_TRUE(Logged("time_watchads: 30"));
}

TEST_F(RemoteConfigTest, MissingUnusableOrNegativeNumbersKeepTheCurrentValueAndHugeOnesAreClamped) {
  // A missing key is silent, while each unreadable or negative value costs one warning and leaves
  // the current number. Too large is not an error: "1e12" and "inf" become INT_MAX without a
  // warning. The sign counts before the fraction is cut, so "-0.5" is refused and 45 stays,
  // although cutting it first would give 0.
  struct Case {
    std::map<std::string, std::string> values;
    int time_watchads;
    int open_ads_resume;
    int home_banner;
    int warnings;  // values the server sent that cannot be read
  } cases[] = {
      {{}, 45, 0, 0, 0},
      {{{"time_watchads", "nan"}, {"open_ads_resume", "abc"}, {"home_banner", "maybe"}}, 45, 0, 0, 3},
      {{{"time_watchads", "1e12"}, {"open_ads_resume", "-1e300"}}, INT_MAX, 0, 0, 1},
      {{{"time_watchads", "-5"}, {"open_ads_resume", "inf"}}, 45, INT_MAX, 0, 1},
      {{{"time_watchads", "-0.5"}, {"open_ads_resume", "3.9"}}, 45, 3, 0, 1},
  };
  for (auto& c : cases) {
    // Each case needs its own launch, or the INT_MAX of one case would be the current value of the
    // next.
    Restart();
    ThroughDefaults();
    ASSERT_TRUE(remote->CompleteFetch({}, Succeeded(), c.values));
    Engine::Frame(0.02f);
    ASSERT_TRUE(remote->CompleteActivation());
    Engine::Frame(0.02f);
    EXPECT_EQ(plugin->time_watchads, c.time_watchads);
    EXPECT_EQ(plugin->open_ads_resume, c.open_ads_resume);
    EXPECT_EQ(plugin->home_banner, c.home_banner);
    // A kept value is written to the store too: after "nan" the key holds 45.
    EXPECT_EQ(Prefs::GetInt("time_watchads"), c.time_watchads);
    const std::string log = Log::Captured(), warning = "is unusable; the current value stays";
    int warnings = 0;
    for (size_t at = log.find(warning); at != std::string::npos; at = log.find(warning, at + 1)) ++warnings;
    EXPECT_EQ(warnings, c.warnings);
  }
}

TEST_F(RemoteConfigTest, AFailedPassChangesNothingAndIsNotRetried) {
  // The task result and the fetch status are logged separately, so each case expects two lines.
  // The throttled text is matched only up to the point where the time follows.
  struct Case {
    FetchTaskResult task;
    LastFetchStatus status;
    FetchFailureReason reason;
    const char* taskLine;
    const char* statusLine;
  } cases[] = {
      {{false, true}, LastFetchStatus::Failure, FetchFailureReason::Error, "Fetch encountered an error.",
       "Fetch failed for unknown reason"},
      {{false, true}, LastFetchStatus::Failure, FetchFailureReason::Throttled, "Fetch encountered an error.",
       "Fetch throttled until "},
      {{true, false}, LastFetchStatus::Pending, FetchFailureReason::Invalid, "Fetch canceled.",
       "Latest Fetch call still pending."},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.statusLine);
    Restart();
    ThroughDefaults();
    ConfigInfo info;
    info.lastFetchStatus = c.status;
    info.lastFetchFailureReason = c.reason;
    // The fake is given a usable 10 even though the fetch failed, so the 45 below shows that the
    // value was ignored rather than absent.
    ASSERT_TRUE(remote->CompleteFetch(c.task, info, {{"time_watchads", "10"}}));
    Engine::Frame(0.02f);
    EXPECT_TRUE(Logged(c.taskLine));
    EXPECT_TRUE(Logged(c.statusLine));
    EXPECT_EQ(remote->activations, 0);
    EXPECT_EQ(remote->fetches, 1);
    EXPECT_EQ(plugin->time_watchads, 45);
    EXPECT_FALSE(Prefs::HasKey("time_watchads"));
  }

  // The chain can also stop at its first step: with a dependency missing, the status is logged and
  // no defaults are set.
  Restart();
  ASSERT_TRUE(remote->CompleteDependencies(DependencyStatus::UnavailableMissing));
  Engine::Frame(0.02f);
  EXPECT_TRUE(Logged("UnavailableMissing"));
  EXPECT_TRUE(remote->defaults.empty());
}

TEST_F(RemoteConfigTest, FetchFireBaseStartsAnotherPassFromTheFetch) {
  ThroughDefaults();
  ASSERT_EQ(remote->fetches, 1);
  ASSERT_TRUE(remote->CompleteFetch({}, Succeeded(), {{"time_watchads", "20"}}));
  Engine::Frame(0.02f);
  ASSERT_TRUE(remote->CompleteActivation());
  Engine::Frame(0.02f);
  // The new fetch is requested within the call, without a frame in between, and dependencies and
  // defaults are not completed again. Only its completions wait for the queue as before.
  client->FetchFireBase();
  EXPECT_EQ(remote->fetches, 2);
  EXPECT_EQ(remote->lastCacheExpiration, 0);
  ASSERT_TRUE(remote->CompleteFetch({}, Succeeded(), {{"time_watchads", "25"}}));
  Engine::Frame(0.02f);
  ASSERT_TRUE(remote->CompleteActivation());
  Engine::Frame(0.02f);
  // 25 replaces the 20 of the first pass, both in the plugin and in the store.
  EXPECT_EQ(plugin->time_watchads, 25);
  EXPECT_EQ(Prefs::GetInt("time_watchads"), 25);
}

TEST_F(RemoteConfigTest, ACompletionForAClientThatIsGoneIsDropped) {
  Destroy(client->gameObject());  // the client is gone before its completion reaches the main thread
  Engine::Frame(0.02f);
  // The fake still accepts the completion although its client is destroyed; the empty defaults
  // show that the callback then did nothing.
  ASSERT_TRUE(remote->CompleteDependencies(DependencyStatus::Available));
  Engine::Frame(0.02f);
  EXPECT_TRUE(remote->defaults.empty());
}

}  // namespace
}  // namespace twelve
