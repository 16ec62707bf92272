// The data folder lookup, crash-safe writes, and the names that may never leave a folder.
#include "platform/store/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/Assets.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PathRules.h"
#include "platform/store/StreamingAssets.h"
#include "tests/platform/store/ScopedEnv.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// Each row also sets the sources that rank below the one it tests, so a wrong order would pick
// another folder. The first two sources are used as they are, XDG_DATA_HOME gets `twelve`
// appended, and the home folder gets `.local/share/twelve`.
TEST(DataFolderTest, LookupOrderAndCreation) {
  test::TempDataFolder base;
  DataFolder::SetOverride("");
  struct Case {
    const char* name;
    const char* override;
    const char* dataDir;
    const char* xdg;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"command line first", "cli", "env", "xdg", base / "cli"},
      {"then TWELVE_DATA_DIR", nullptr, "env", "xdg", base / "env"},
      {"then XDG_DATA_HOME", nullptr, nullptr, "xdg", base / "xdg/twelve"},
      {"then the home folder", nullptr, nullptr, nullptr, base / "home/.local/share/twelve"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto full = [&](const char* v) { return v ? std::optional<std::string>(base / v) : std::nullopt; };
    // Named variables keep the texts alive while `ScopedEnv` takes pointers into them.
    auto dataDir = full(c.dataDir), xdg = full(c.xdg);
    // These guards live for one pass of the loop, so the next row does not start from this row's
    // values.
    test::ScopedEnv e1("TWELVE_DATA_DIR", dataDir ? dataDir->c_str() : nullptr);
    test::ScopedEnv e2("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    test::ScopedEnv e3("HOME", (base / "home").c_str());
    DataFolder::SetOverride(c.override ? base / c.override : "");
    EXPECT_EQ(DataFolder::Path(), c.expected);
    // Nothing in the test makes this folder, so the call to `Path` above must have created it.
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  DataFolder::SetOverride("");
}

TEST(DataFolderTest, AFolderThatCannotBeCreatedIsLoggedOnce) {
  test::TempDataFolder base;
  // A regular file stands where a parent folder is needed, so `blocker/twelve` cannot be created.
  ASSERT_TRUE(Files::WriteAtomic(base / "blocker", "a file"));
  Log::SetCapture(true);
  Log::ClearCaptured();
  DataFolder::SetOverride(base / "blocker/twelve");
  // Three lookups fail for the same reason, and the log may hold one line about it.
  for (int i = 0; i < 3; ++i) DataFolder::Resolve("analytics.jsonl");
  const std::string log = Log::Captured();
  Log::SetCapture(false);
  DataFolder::SetOverride("");
  const size_t first = log.find("Cannot create the data folder");
  EXPECT_NE(first, std::string::npos) << log;
  // The second search starts one character after the first hit, so it finds only a repeat.
  EXPECT_EQ(log.find("Cannot create the data folder", first + 1), std::string::npos) << log;
}

// One table for the three folders: a name is accepted by all of them or refused by all of them.
TEST(PathRulesTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // While it lives, this is the data folder that `DataFolder::Resolve` works from.
  test::TempDataFolder folder;
  struct Case {
    std::string name;
    bool safe;
  };
  // The text of the name decides, since none of these files exist. A part that is exactly `.` or
  // `..` is refused, as is an empty part, while `...` and `..x` are ordinary names. The last row
  // gives its length of 7 because the nul would otherwise end the text at `a`, which is an
  // accepted name.
  const std::vector<Case> cases = {
      {"history.bytes", true},   {"saves/slot1.bytes", true}, {"a/b/c.txt", true},
      {".hidden", true},         {"...", true},               {"..x", true},
      {"", false},               {"/etc/passwd", false},      {"..", false},
      {"../settings.db", false}, {"a/../../x", false},        {"a/..", false},
      {".", false},              {"./x", false},              {"a//b", false},
      {"a/", false},             {"a\\..\\b", false},         {std::string("a\0/../b", 7), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("name \"" + c.name + "\"");
    EXPECT_EQ(PathRules::IsSafeRelative(c.name), c.safe);
    EXPECT_EQ(DataFolder::Resolve(c.name).has_value(), c.safe);
    EXPECT_EQ(Assets::FullPath(c.name).has_value(), c.safe);
    EXPECT_EQ(StreamingAssets::Path(c.name).has_value(), c.safe);
    // A refused name has no path to compare.
    if (c.safe) {
      EXPECT_EQ(*DataFolder::Resolve(c.name), folder / c.name);
    }
  }
}

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  test::TempDataFolder folder;
  const std::string target = folder / "saves/botmatch.bytes";
  ASSERT_TRUE(Files::WriteAtomic(target, "first"));
  // The length is 6 + 1 + 8 = 15 with the nul counted; without it the text would stop at `second`.
  ASSERT_TRUE(Files::WriteAtomic(target, std::string("second\0with nul", 15)));
  std::string back;
  ASSERT_TRUE(Files::ReadAll(target, back));
  EXPECT_EQ(back, std::string("second\0with nul", 15));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"saves"});
  // `Names` lists the top level only, so the subfolder is counted separately. One entry means the
  // target is there alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "saves"), {}), 1);
}

TEST(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
  test::TempDataFolder folder;
  const std::string target = folder / "history.bytes";
  ASSERT_TRUE(Files::WriteAtomic(target, "old history"));

  // A file size limit makes the write stop part of the way through, as a full disk would.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered, because a process may raise that again up to its hard limit
  // without special rights. The 100000 bytes written below cannot fit in 4096.
  small.rlim_cur = 4096;
  // The limit holds for the whole process, so it is lifted right after the write and before any
  // check reports.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Log::SetCapture(true);
  Log::ClearCaptured();
  const bool written = Files::WriteAtomic(target, std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(Log::Captured().find("Cannot write " + target), std::string::npos) << Log::Captured();
  Log::SetCapture(false);
  std::string back;
  ASSERT_TRUE(Files::ReadAll(target, back));
  EXPECT_EQ(back, "old history");
  // The unfinished temporary file is gone too, not just kept away from the target.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"history.bytes"});
}

TEST(FilesTest, ReadExistsAndRemove) {
  test::TempDataFolder folder;
  // A failed read must empty this text.
  std::string out = "stale";
  EXPECT_FALSE(Files::ReadAll(folder / "missing", out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(Files::ReadAll(folder.path(), out)) << "a folder is not a file";
  // `Exists` answers for files, so a folder that is there still gives false.
  EXPECT_FALSE(Files::Exists(folder.path()));
  ASSERT_TRUE(Files::WriteAtomic(folder / "f", "x"));
  // The parent is a file, so no folder can be made for the new one, and `f` must survive the
  // attempt.
  EXPECT_FALSE(Files::WriteAtomic(folder / "f/under-a-file", "y"));
  EXPECT_TRUE(Files::Exists(folder / "f"));
  EXPECT_TRUE(Files::Remove(folder / "f"));
  EXPECT_FALSE(Files::Exists(folder / "f"));
  EXPECT_TRUE(Files::Remove(folder / "f")) << "already gone counts as removed";
}

}  // namespace
}  // namespace twelve
