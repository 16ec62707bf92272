// The level makers' text appender: it appends, makes its folder, and refuses every name that could
// write anywhere but one file in the Resources folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/watersort/scene/WriteText.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

namespace twelve::watersort {
namespace {

class WriteTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = SceneHarness::MakeTempDir("twelve-writetext");
    DataFolder::SetOverride(dir);
  }
  void TearDown() override {
    DataFolder::SetOverride("");
    std::filesystem::remove_all(dir);
  }
  // The text files in the data folder (a name climbing out of Resources would land here).
  int FilesWritten() const {
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      n += e.is_regular_file() && e.path().extension() == ".txt";
    return n;
  }
  std::string dir;
};

TEST_F(WriteTextTest, AppendsToTheNamedFileAndMakesTheFolderWhenMissing) {
  ASSERT_FALSE(std::filesystem::exists(dir + "/Resources"));
  ASSERT_TRUE(WriteText::WriteTextFile("1,2,3,4\n", "levels"));
  ASSERT_TRUE(WriteText::WriteTextFile("5,6", "levels"));
  std::string text;
  ASSERT_TRUE(Files::ReadAll(dir + "/Resources/levels.txt", text));
  EXPECT_EQ(text, "1,2,3,4\n5,6");
  EXPECT_TRUE(WriteText::WriteTextFile("x", "levels.v2")) << "a dot inside a plain name is fine";
  EXPECT_TRUE(std::filesystem::exists(dir + "/Resources/levels.v2.txt"));
}

TEST_F(WriteTextTest, RefusesNamesThatCouldLeaveTheResourcesFolder) {
  const std::string refused[] = {
      "", "/tmp/twelve-writetext-abs", "../twelve-writetext-up", "..", "sub/levels", "sub\\levels", "a..b",
      std::string("lev\0els", 7),
  };
  for (const std::string& name : refused) {
    EXPECT_FALSE(WriteText::WriteTextFile("x", name)) << name;
  }
  EXPECT_EQ(FilesWritten(), 0);
  EXPECT_FALSE(std::filesystem::exists("/tmp/twelve-writetext-abs.txt"));
}

}  // namespace
}  // namespace twelve::watersort
