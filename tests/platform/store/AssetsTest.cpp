// The asset root, text assets, streaming files, templates by name, and the log file in the data folder.
#include "platform/store/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Resources.h"
#include "platform/store/Storage.h"
#include "platform/store/StreamingAssets.h"
#include "tests/platform/store/ScopedEnv.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// The inner block ends the first override before the second one begins, so the two never overlap.
TEST(AssetsTest, RootComesFromTheEnvironmentElseTheBuild) {
  {
    test::ScopedEnv env("TWELVE_ASSET_DIR", "/somewhere/assets");
    EXPECT_EQ(Assets::Root(), "/somewhere/assets");
  }
  // With no value in the environment, the root is the folder compiled into the build.
  test::ScopedEnv env("TWELVE_ASSET_DIR", nullptr);
  EXPECT_EQ(Assets::Root(), TWELVE_BUILT_ASSET_DIR);
}

class AssetFolderTest : public ::testing::Test {
 protected:
  // The members are built before SetUp runs, so these files land in the folder that the
  // environment variable already names. `WriteAtomic` makes the missing subfolders.
  void SetUp() override {
    ASSERT_TRUE(Files::WriteAtomic(root_ / "watersort/levels.txt", "1 2 3\n4 5 6\n"));
    ASSERT_TRUE(Files::WriteAtomic(root_ / "streaming/RandomNumbers.txt", "11,22"));
    // This file exists one level above `streaming`, so a read of `../secret.txt` can fail only
    // because of its name.
    ASSERT_TRUE(Files::WriteAtomic(root_ / "secret.txt", "outside the streaming folder"));
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  // Log capture is shared by the whole process and would carry over into later tests.
  void TearDown() override { Log::SetCapture(false); }

  test::TempDataFolder root_;  // serves as the asset root here
  // Must stay below `root_`, because its initializer reads the path of that folder.
  test::ScopedEnv env_{"TWELVE_ASSET_DIR", root_.path().c_str()};
};

TEST_F(AssetFolderTest, TextAssetsAndStreamingFilesAreReadByRelativePath) {
  std::string text;
  ASSERT_TRUE(Assets::ReadText("watersort/levels.txt", text));
  EXPECT_EQ(text, "1 2 3\n4 5 6\n");
  EXPECT_EQ(Resources::LoadText("watersort/levels.txt"), std::optional<std::string>("1 2 3\n4 5 6\n"));
  EXPECT_EQ(*Assets::FullPath("watersort/levels.txt"), root_ / "watersort/levels.txt");

  // Streaming names are relative to the `streaming` subfolder, while the names above are relative
  // to the root itself.
  ASSERT_TRUE(StreamingAssets::Read("RandomNumbers.txt", text));
  EXPECT_EQ(text, "11,22");
  EXPECT_EQ(*StreamingAssets::Path("RandomNumbers.txt"), root_ / "streaming/RandomNumbers.txt");
}

TEST_F(AssetFolderTest, MissingOrRefusedAssetsGiveNothingAndALogLine) {
  // The old text shows that a refused read clears its output instead of leaving the caller with
  // earlier contents.
  std::string text = "stale";
  EXPECT_FALSE(StreamingAssets::Read("../secret.txt", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(Assets::ReadText(root_ / "secret.txt", text)) << "absolute paths are refused";
  // This name is well formed but has no file, so the failure comes from the read and the log line
  // carries the name.
  EXPECT_EQ(Resources::LoadText("watersort/missing.txt"), std::nullopt);
  const std::string log = Log::Captured();
  EXPECT_NE(log.find("Refused streaming asset name \"../secret.txt\""), std::string::npos) << log;
  EXPECT_NE(log.find("watersort/missing.txt"), std::string::npos) << log;
}

// `build` runs the registered function, and the counter tells which one ran: 1 after the first,
// then 1 + 10 = 11 after the replacement. Had both run the second time, it would be 12.
TEST(ResourcesTest, TemplatesAreFoundByTheNameTheyWereRegisteredUnder) {
  int built = 0;
  Resources::RegisterPrefab("Bottle", Prefab{"Bottle", [&](GameObject*) { ++built; }});
  Prefab bottle = Resources::LoadPrefab("Bottle");
  ASSERT_TRUE(bottle);
  EXPECT_EQ(bottle.name, "Bottle");
  // A null object will do here because the registered function ignores its argument.
  bottle.build(nullptr);
  EXPECT_EQ(built, 1);

  Resources::RegisterPrefab("Bottle", Prefab{"Bottle", [&](GameObject*) { built += 10; }});
  Resources::LoadPrefab("Bottle").build(nullptr);
  EXPECT_EQ(built, 11) << "registering again replaces the template";

  Log::SetCapture(true);
  Log::ClearCaptured();
  // An unknown name gives an empty template that tests as false, and the log names it.
  EXPECT_FALSE(Resources::LoadPrefab("NoSuchTemplate"));
  EXPECT_NE(Log::Captured().find("NoSuchTemplate"), std::string::npos);
  Log::SetCapture(false);
}

TEST(StorageTest, TheLogIsWrittenToTheDataFolder) {
  test::TempDataFolder folder;
  // No path is passed in: the log file goes to the current data folder, which is the temporary one
  // as long as `folder` lives.
  EXPECT_EQ(Storage::InitLogFile(), folder / "twelve.log");
  Log::Info("a line for the file");
  Log::SetFile("");
  std::string text;
  ASSERT_TRUE(Files::ReadAll(folder / "twelve.log", text));
  EXPECT_NE(text.find("a line for the file"), std::string::npos);
}

}  // namespace
}  // namespace twelve
