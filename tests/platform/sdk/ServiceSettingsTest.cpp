// The service identifiers: the checked-in placeholders have the right shapes, values of the wrong shape
// are left out, and no value ever reaches the log.
#include "platform/sdk/ServiceSettings.h"

#include "platform/store/Assets.h"
#include "platform/store/Files.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace twelve {
namespace {

// Checks how service identifiers are parsed, filtered and looked up. Parse turns JSON text into
// settings and leaves a field empty when its value has the wrong shape, logging the key's name but
// not its value. Get serves the settings of the last Reload, which prefers a file in the data
// folder over the bundled one. The captured log is searched in the first two tests to show that
// values stay out of it.
class ServiceSettingsTest : public test::SdkTest {};

TEST_F(ServiceSettingsTest, TheCheckedInPlaceholdersAreComplete) {
  std::string text;
  ASSERT_TRUE(Assets::ReadText("config/services.json", text));
  ServiceSettings s = ServiceSettings::Parse(text);
  EXPECT_EQ(s.sdkKey.size(), 86u);
  for (auto* unit : {&s.bannerAdUnitId, &s.interstitialAdUnitId, &s.rewardedAdUnitId, &s.appOpenAdUnitId})
    EXPECT_EQ(unit->size(), 16u);
  EXPECT_EQ(s.attributionAppToken.size(), 12u);
  EXPECT_EQ(s.eventTokens.size(), 29u);
  EXPECT_FALSE(s.storeHost.empty());
  EXPECT_FALSE(s.privacyPolicyUrl.empty());
  // Silence about shapes means the parser accepted the bundled file as it is, beyond the sizes
  // checked above.
  EXPECT_EQ(Log::Captured().find("wrong shape"), std::string::npos) << Log::Captured();
  EXPECT_EQ(Log::Captured().find(s.sdkKey), std::string::npos);
}

TEST_F(ServiceSettingsTest, WrongShapesAreLeftEmptyWithoutShowingTheValue) {
  // Each value breaks one rule: the key is too short, the banner unit has its 16 characters but
  // ends in "Z", the interstitial unit is a number, and the app token has its 12 characters but
  // uses capitals.
  ServiceSettings s = ServiceSettings::Parse(R"({
    "mediation": {"sdk_key": "SECRETshort", "banner_ad_unit": "0123456789abcdeZ", "interstitial_ad_unit": 5},
    "attribution": {"app_token": "UPPERCASEtok", "event_tokens": {"click_game": "ab12cd", "Play_Chess": "SECRET!"}},
    "links": {"store_host": "javascript:SECRET", "privacy_policy": "https://example.com/p"}})");
  EXPECT_TRUE(s.sdkKey.empty());
  EXPECT_TRUE(s.bannerAdUnitId.empty());
  EXPECT_TRUE(s.interstitialAdUnitId.empty());
  EXPECT_TRUE(s.attributionAppToken.empty());
  // Event tokens are judged one by one, so a bad entry is dropped and its valid neighbour stays.
  EXPECT_EQ(s.eventTokens, (std::map<std::string, std::string>{{"click_game", "ab12cd"}}));
  EXPECT_TRUE(s.storeHost.empty());
  EXPECT_EQ(s.privacyPolicyUrl, "https://example.com/p");
  std::string log = Log::Captured();
  EXPECT_NE(log.find("mediation.sdk_key has the wrong shape"), std::string::npos);
  EXPECT_EQ(log.find("SECRET"), std::string::npos);
  EXPECT_EQ(log.find("UPPERCASE"), std::string::npos);
  EXPECT_TRUE(ServiceSettings::Parse("not json").sdkKey.empty());
}

TEST_F(ServiceSettingsTest, AnInstallationFileInTheDataFolderWins) {
  std::string text;
  ASSERT_TRUE(Assets::ReadText("config/services.json", text));
  auto installed = text;
  // Both words have 12 characters, so the replaced token keeps a valid shape and isn't left out by
  // the parser.
  installed.replace(installed.find("placeholderx"), 12, "installedapp");
  ASSERT_TRUE(Files::WriteAtomic(dir + "/services.json", installed));
  ServiceSettings::Reload();
  EXPECT_EQ(ServiceSettings::Get().attributionAppToken, "installedapp");
  Files::Remove(dir + "/services.json");
  // Removing the file isn't enough; the settings change back when they are reloaded.
  ServiceSettings::Reload();
  EXPECT_EQ(ServiceSettings::Get().attributionAppToken, "placeholderx");
}

}  // namespace
}  // namespace twelve
