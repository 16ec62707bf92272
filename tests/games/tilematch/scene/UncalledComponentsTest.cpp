// The tile scene's components that nothing in the game calls yet: the JSON array readers, the language
// index, the resource paths, the review routine.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/scene/DATA_RESOURCES.h"
#include "games/tilematch/scene/GameMorvix.h"
#include "games/tilematch/scene/JSONUtils.h"
#include "platform/core/Log.h"
#include "platform/store/Assets.h"
#include "platform/store/JsonDocument.h"
#include "platform/store/Prefs.h"
#include "tests/shell/FakeServices.h"

namespace twelve::tilematch {
namespace {

// Checks JSON array reading, language lookup, resource paths and the review flow by calling the
// code directly and comparing with fixed expectations. The JSON cases run under a guard that turns
// log capture on and empties it when built, then turns capture off at scope end, so one case's
// messages cannot satisfy the next. The review test swaps the process-wide shell services for
// recording fakes and wipes the preferences before and after, because the already-asked flag is
// stored there. The fakes live on the stack, so they must be uninstalled before the test returns.
class LogCapture {
 public:
  LogCapture() {
    Log::SetEnabled(true);
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  ~LogCapture() { Log::SetCapture(false); }
  bool Said(const std::string& part) const { return Log::Captured().find(part) != std::string::npos; }
};

TEST(JSONUtilsTest, ArraysKeepTheirGoodElementsAndSkipWrongTypedOnesWithALogLine) {
  struct Case {
    const char* json;  // the document's member "a" is read
    std::vector<int> ints;
    std::vector<std::string> strings;
    bool logged;
  };
  // Both readers run on the same member, so a case logs when either one rejects something. A whole
  // number written as 3.0 counts as the int 3, while 2.5 is dropped. 2147483648 is one past the
  // int range and is dropped, not wrapped.
  const Case cases[] = {
      {R"({"a": [1, 2, 3]})", {1, 2, 3}, {}, true},  // as strings every element is wrong
      {R"({"a": ["x", "y"]})", {}, {"x", "y"}, true},
      {R"({"a": []})", {}, {}, false},
      {R"({"b": [1]})", {}, {}, false},  // missing: nothing to read, nothing wrong
      {R"({"a": [1, "x", 2.5, 3.0, null, true, [4], -7]})", {1, 3, -7}, {"x"}, true},
      {R"({"a": [2147483647, 2147483648, -2147483648, -2147483649]})", {2147483647, -2147483647 - 1}, {}, true},
      {R"({"a": {"x": 1}})", {}, {}, true},  // not an array
      {R"({"a": "1,2"})", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    JsonDocument doc;
    ASSERT_TRUE(doc.Parse(c.json));
    // Built after the parse, so the captured text comes from the two readers.
    LogCapture log;
    EXPECT_EQ(JSONUtils::GetIntArray(doc.Root()["a"]), c.ints);
    EXPECT_EQ(JSONUtils::GetStringArray(doc.Root()["a"]), c.strings);
    // The log line has to name the path of the bad value, here the member a under the root.
    EXPECT_EQ(log.Said("$.a"), c.logged) << Log::Captured();
    EXPECT_TRUE(doc.ok()) << "a skipped element does not fail the rest of the document: " << doc.error();
  }
}

TEST(TextDataTest, LangIndexFindsExactNamesAndFallsBackToEnglish) {
  const std::pair<const char*, int> cases[] = {
      {"English", 0}, {"Korean", 2}, {"German", 8}, {"French", 9}, {"german", 0}, {"", 0}, {"Klingon", 0}, {"French ", 0},
  };
  // Matching is exact in case and spacing. An unknown name gives 0, the same index as English, so
  // a caller cannot tell the two apart.
  for (const auto& [lang, index] : cases) EXPECT_EQ(TextData::LangIndex(lang), index) << '"' << lang << '"';
}

TEST(DataResourcesTest, EveryPathNamesContentThatIsThere) {
  auto exists = [](const std::string& path) {
    std::optional<std::string> full = Assets::FullPath(path);
    return full && std::filesystem::is_regular_file(*full);
  };
  for (const char* path : DATA_RESOURCES::FILES) EXPECT_TRUE(exists(path)) << path;
  for (const char* path : DATA_RESOURCES::ANIMALS) EXPECT_TRUE(exists(path)) << path;
  for (int i = 0; i < DATA_RESOURCES::ICON_COUNT; ++i) {
    const std::string icon = DATA_RESOURCES::ICON_PREFIX + std::to_string(i) + DATA_RESOURCES::ICON_SUFFIX;
    EXPECT_TRUE(exists(icon)) << icon;
  }
  // Icons are numbered from 0, so the index equal to the count must be missing. Adding an icon
  // file without raising the count fails here.
  EXPECT_FALSE(exists(DATA_RESOURCES::ICON_PREFIX + std::to_string(DATA_RESOURCES::ICON_COUNT) +
                      DATA_RESOURCES::ICON_SUFFIX))
      << "ICON_COUNT is the whole set";
  EXPECT_TRUE(exists(std::string(DATA_RESOURCES::MAP_DATA) + "0.json"));
}

TEST(GameReviewTest, AsksTheOneTimeReviewPromptFirstAndOpensTheStorePageAfterwardsOrWithoutOne) {
  Prefs::DeleteAll();
  testing::FakeServices services;
  ShellServices::Override(&services);
  GameMorvix::GameReview();
  EXPECT_EQ(services.calls, std::vector<std::string>{"ShowRate"});
  // This stored flag is what sends the second call to the store page instead of the prompt.
  EXPECT_EQ(Prefs::GetInt("RateApp", 0), 1);
  services.calls.clear();
  GameMorvix::GameReview();
  ASSERT_EQ(services.calls, std::vector<std::string>{"OpenUrl " + GameMorvix::LinkGame()});
  EXPECT_NE(GameMorvix::LinkGame().find("id="), std::string::npos);

  // Without a prompt service to run it, the store page opens at once.
  struct NoPrompt : testing::FakeServices {
    void ShowRate() override { calls.push_back("ShowRate"); }
  } bare;
  ShellServices::Override(&bare);
  // Clearing the flag makes the prompt due again, so ShowRate is tried before the store page.
  Prefs::DeleteAll();
  GameMorvix::GameReview();
  EXPECT_EQ(bare.calls, (std::vector<std::string>{"ShowRate", "OpenUrl " + GameMorvix::LinkGame()}));
  // Must come before the two fakes go out of scope, or the global would keep a dangling pointer.
  ShellServices::Override(nullptr);
  Prefs::DeleteAll();
}

}  // namespace
}  // namespace twelve::tilematch
