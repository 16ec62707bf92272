// The file-backed stand-ins: analytics and attribution records, the remote-configuration "server"
// read on a worker thread, notifications kept across runs, and the review flow.
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/Tasks.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalReview.h"
#include "platform/store/Files.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace twelve {
namespace {

// Exercises each file-backed service directly, in the fixture's own temporary folder `dir`.
// Analytics and attribution are checked by reading back the JSON lines they append, remote
// configuration by writing the file it fetches, and notifications by building a second instance
// over the same folder. Fetches and activations finish on worker threads, so those tests wait for
// the tasks before they read results. The review flow uses no file and moves on by Update and
// Answer calls.
class LocalServicesTest : public test::SdkTest {};

TEST_F(LocalServicesTest, AnalyticsEventsBecomeJsonLinesWithTheirParameters) {
  LocalAnalytics a;
  a.LogLogin();
  a.LogEvent("ad_impression", {{"ad_platform", std::string("local")}, {"value", 0.25}, {"count", 3LL}});
  auto lines = JsonLines::ReadAll("analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "login");
  EXPECT_EQ(lines[1]["event"], "ad_impression");
  EXPECT_EQ(lines[1]["params"]["ad_platform"], "local");
  EXPECT_EQ(lines[1]["params"]["value"], 0.25);
  EXPECT_EQ(lines[1]["params"]["count"], 3);
}

TEST_F(LocalServicesTest, ARecordFileThatCannotBeWrittenIsLoggedOnce) {
  // A regular file where a parent folder is needed makes every append below it fail, whatever
  // permissions the test runs with.
  ASSERT_TRUE(Files::WriteAtomic(dir + "/blocker", "a file"));
  DataFolder::SetOverride(dir + "/blocker/data");
  Log::ClearCaptured();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(JsonLines::Append("analytics.jsonl", {{"event", i}}));
  // The override is put back before the checks, so nothing later uses the blocked path.
  DataFolder::SetOverride(dir);
  const std::string log = Log::Captured();
  const size_t first = log.find("cannot append");
  EXPECT_NE(first, std::string::npos) << log;
  // The second search starts one character past the first hit, so finding nothing means three
  // failed appends gave one message.
  EXPECT_EQ(log.find("cannot append", first + 1), std::string::npos) << log;
}

TEST_F(LocalServicesTest, AttributionHoldsWhatComesBeforeItsStart) {
  LocalAttribution a;
  a.TrackEvent("abc123");
  EXPECT_TRUE(JsonLines::ReadAll("attribution.jsonl").empty());
  // Start writes its own line first and then releases the held event, which gives the order start,
  // "abc123", revenue. The `true` shows up as the production environment.
  a.Start("abcdefghijkl", true);
  a.TrackAdRevenue({"local_mediation", 0.5, "USD", "Net", "unit", ""});
  auto lines = JsonLines::ReadAll("attribution.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["type"], "start");
  EXPECT_EQ(lines[0]["environment"], "production");
  EXPECT_EQ(lines[1]["token"], "abc123");
  EXPECT_EQ(lines[2]["currency"], "USD");
  EXPECT_EQ(Log::Captured().find("abcdefghijkl"), std::string::npos) << "the app token never reaches the log";
}

// Runs the stand-in's completions and reports where they ran.
struct Completion {
  // Mark runs on a worker thread while the test reads from its own, hence the atomics. `done` is
  // set last, so a reader that sees it also sees the final `onMain`.
  std::atomic<bool> done{false};
  std::atomic<bool> onMain{false};
  void Mark() {
    onMain = MainThread::IsMainThread();
    done = true;
  }
};

TEST_F(LocalServicesTest, RemoteConfigReadsItsFileOnAWorkerAndActivatesOnlyWhenAsked) {
  auto rc = std::make_shared<LocalRemoteConfig>();
  Completion fetch;
  FetchTaskResult result;
  // The callback writes to locals by reference from the worker, so the test must wait for the
  // tasks before reading `result` or leaving the scope.
  rc->Fetch(0, [&](FetchTaskResult r) {
    result = r;
    fetch.Mark();
  });
  Tasks::WaitAll();
  ASSERT_TRUE(fetch.done);
  EXPECT_FALSE(fetch.onMain) << "completions run off the main thread";
  EXPECT_TRUE(result.faulted) << "no file: a failed fetch";
  EXPECT_EQ(rc->Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(rc->Info().lastFetchFailureReason, FetchFailureReason::Error);

  ASSERT_TRUE(Files::WriteAtomic(dir + "/remote-config.json", R"({"time_watchads": 30.9, "home_banner": true, "name": "x"})"));
  // "home_banner" has a default that differs from the file and "config_test_int" is missing from
  // the file, so the later reads show which source answered.
  rc->SetDefaults({{"home_banner", false}, {"config_test_int", 1LL}}, nullptr);
  rc->Fetch(0, [&](FetchTaskResult r) { result = r; });
  Tasks::WaitAll();
  EXPECT_FALSE(result.faulted);
  EXPECT_EQ(rc->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(rc->GetValue("home_banner").BooleanValue(), false) << "the default until activation";
  // Fetched but not activated, and without a default, so there is no value at all yet.
  EXPECT_FALSE(rc->GetValue("time_watchads").HasValue());
  Completion activate;
  rc->Activate([&](bool) { activate.Mark(); });
  Tasks::WaitAll();
  EXPECT_TRUE(activate.done);
  EXPECT_EQ(rc->GetValue("time_watchads").DoubleValue(), 30.9);
  EXPECT_EQ(rc->GetValue("home_banner").BooleanValue(), true);
  // Activation lays the file's values over the defaults; a key the file lacks still answers from
  // its default.
  EXPECT_EQ(rc->GetValue("config_test_int").DoubleValue(), 1.0);
  // "x" is no number, so the result is empty, not zero.
  EXPECT_EQ(rc->GetValue("name").DoubleValue(), std::nullopt);

  // Cut-off JSON. The fetch must fail without touching what was activated before.
  ASSERT_TRUE(Files::WriteAtomic(dir + "/remote-config.json", "[1, 2"));
  rc->Fetch(0, [&](FetchTaskResult r) { result = r; });
  Tasks::WaitAll();
  EXPECT_TRUE(result.faulted) << "an unreadable file is a failed fetch";
  EXPECT_EQ(rc->GetValue("time_watchads").DoubleValue(), 30.9) << "the active values stay";
}

TEST_F(LocalServicesTest, RemoteConfigReadsOnlyARegularFileOfBoundedSize) {
  const std::string path = dir + "/remote-config.json";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Opening a pipe for reading normally waits for a writer, a folder has no text to read, and the
  // last file is valid JSON with over 2,097,152 characters, so its size alone must get it refused.
  const std::vector<Case> cases = {
      {"a pipe with no writer", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [&] { std::filesystem::create_directory(path); }},
      {"oversized", [&] { Files::WriteAtomic(path, "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case puts another kind of entry at the same path, and mkfifo fails if something is
    // already there.
    std::filesystem::remove_all(path);
    c.make();
    auto rc = std::make_shared<LocalRemoteConfig>();
    std::atomic<bool> done{false};
    FetchTaskResult result;
    rc->Fetch(0, [&](FetchTaskResult r) {
      result = r;
      done = true;
    });
    // Polls for at most about 2 s (200 waits of 10 ms). Waiting for all tasks here would hang the
    // test itself if the fetch were stuck on the pipe.
    for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(done) << "the fetch must not block";
    Tasks::WaitAll();
    EXPECT_TRUE(result.faulted);
  }
  std::filesystem::remove_all(path);
}

TEST_F(LocalServicesTest, ConfigValuesReadAsTheTypeAskedFor) {
  // Number and flag are read independently: "1" is both, "30.9" only a number, "TRUE" only a flag.
  // The whole text must match, so the leading space in " 5" and the tail in "5x" leave both empty.
  struct Case {
    std::string text;
    std::optional<double> number;
    std::optional<bool> flag;
  } cases[] = {
      {"30.9", 30.9, std::nullopt}, {"1", 1.0, true},      {"0", 0.0, false},      {"TRUE", std::nullopt, true},
      {"off", std::nullopt, false}, {" 5", std::nullopt, std::nullopt}, {"5x", std::nullopt, std::nullopt},
  };
  for (auto& c : cases) {
    ConfigValue v{ConfigValue::Source::Remote, c.text};
    EXPECT_EQ(v.DoubleValue(), c.number) << c.text;
    EXPECT_EQ(v.BooleanValue(), c.flag) << c.text;
  }
  EXPECT_FALSE(ConfigValue{}.DoubleValue());
}

TEST_F(LocalServicesTest, NotificationsAreKeptInTheDataFolderAcrossRuns) {
  auto fire = std::chrono::system_clock::now() + std::chrono::hours(24);
  {
    // The inner scope destroys this instance, so what the next one knows can only come from the
    // folder.
    LocalNotifications n;
    n.RegisterChannel({"ch", "Channel", "Generic", NotificationChannel::Importance::High});
    n.Schedule("ch", "Hey You,", "text", fire);
    n.RequestPermission("post");
  }
  LocalNotifications again;
  ASSERT_EQ(again.Pending().size(), 1u);
  EXPECT_EQ(again.Pending()[0].title, "Hey You,");
  // The cast drops fractions of a second, so a stored time may differ by less than one second and
  // still pass.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(again.Pending()[0].fireTime - fire).count(), 0);
  EXPECT_TRUE(again.HasPermission("post"));
  EXPECT_EQ(again.Channels().size(), 1u);
  EXPECT_TRUE(Log::Captured().find("post requested and granted") != std::string::npos);
  again.CancelAll();
  // A third instance checks that the cancellation was saved too, not just applied in memory.
  EXPECT_TRUE(LocalNotifications().Pending().empty());

  // One text isn't JSON at all, the other is valid JSON with wrong types inside. Both must load as
  // an empty state in which the first scheduled id is 1.
  for (const char* damaged : {"{not json", R"({"scheduled": 5, "channels": [{"id": 3}]})"}) {
    ASSERT_TRUE(Files::WriteAtomic(dir + "/notifications.json", damaged));
    LocalNotifications fresh;
    EXPECT_TRUE(fresh.Pending().empty()) << damaged;
    EXPECT_EQ(fresh.Schedule("ch", "t", "x", fire), 1);
  }
}

TEST_F(LocalServicesTest, TheReviewFlowAnswersAfterADelayAndEndsWithThePlayersAnswer) {
  LocalReview r;
  auto request = r.RequestReviewFlow();
  // The answer comes between 0.2 s and 0.4 s of updates, so the first call is too early and the
  // second is enough.
  r.Update(0.2f);
  EXPECT_FALSE(request->isDone());
  r.Update(0.2f);
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->error.empty());
  auto launch = r.LaunchReviewFlow(request->info);
  EXPECT_TRUE(r.DialogOpen());
  EXPECT_FALSE(r.LaunchReviewFlow(request->info)->error.empty()) << "one dialog at a time";
  // The player's answer is what completes the launch and closes the dialog.
  r.Answer(4);
  EXPECT_TRUE(launch->isDone());
  EXPECT_FALSE(r.DialogOpen());
  EXPECT_EQ(r.lastStars(), 4);
  // No dialog is open now, so this error comes from the blank info: a launch needs the one a
  // finished request returned.
  EXPECT_FALSE(r.LaunchReviewFlow(ReviewInfo{})->error.empty());
}

}  // namespace
}  // namespace twelve
