// The tile scene's own remote client: the pacing value copied into the record after a fetch.
#include "platform/sdk/fakes/FakeRemoteConfig.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

class RemotePacingTest : public MorvixSceneTest {};

TEST_F(RemotePacingTest, ASuccessfulFetchCopiesTheRemotePacingIntoTheRecord) {
  struct Case {
    const char* name;
    LastFetchStatus status;
    std::map<std::string, std::string> values;
    float expected;
  };
  // 61.9 gives 61, so the fraction is cut off and not rounded. 45 is the default that remains when
  // the fetch fails or its text holds no number.
  const Case cases[] = {
      {"a fetched whole number", LastFetchStatus::Success, {{"time_watchads", "30"}}, 30},
      {"a fraction is read as a whole number", LastFetchStatus::Success, {{"time_watchads", "61.9"}}, 61},
      {"a failed fetch keeps the default", LastFetchStatus::Failure, {{"time_watchads", "30"}}, 45},
      {"text that is no number keeps the default", LastFetchStatus::Success, {{"time_watchads", "soon"}}, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto remote = std::make_shared<FakeRemoteConfig>();
    // The fake has to be installed before the scene opens, since the scene starts its own client.
    // The record is reset as well, so a value copied in one case cannot pass for the result of the
    // next.
    Sdk::Install(remote);
    Preference::Reset();
    StoreLevel(0);
    OpenScene();
    // The client goes through dependencies, fetch and activation in this order, and each call here
    // completes a request that must already be waiting. The frames in between give the scene time
    // to react and make the next request.
    ASSERT_TRUE(remote->CompleteDependencies(DependencyStatus::Available));
    harness->Frames(2);
    ConfigInfo info;
    info.lastFetchStatus = c.status;
    ASSERT_TRUE(remote->CompleteFetch({}, info, c.values));
    harness->Frames(2);
    // After a failed fetch no activation is waiting, so there is nothing to complete and the call
    // returns false.
    EXPECT_EQ(remote->CompleteActivation(), c.status == LastFetchStatus::Success);
    harness->Frames(2);
    if (c.status == LastFetchStatus::Success) EXPECT_EQ(remote->activations, 1);
    EXPECT_FLOAT_EQ(Data().Config.TimeCanWatchAds, c.expected);
    // The scene is left and the change awaited, so that the next case opens it from the start with
    // its own fake.
    Controller::Instance->LoadScene("Home", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }
}

}  // namespace
}  // namespace twelve::tilematch::test
