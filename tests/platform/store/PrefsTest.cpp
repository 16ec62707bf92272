// The settings store: what survives a restart, typed reads, damaged files, failed writes, flush timing.
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/SettingsDatabase.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// Prefs, Engine and Log keep static state, so every test starts by resetting it and opens a store
// in its own folder. `folder_` is destroyed after TearDown, by which time the store is closed.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::SetCapture(true);
    Log::ClearCaptured();
    ASSERT_TRUE(Prefs::Open());
  }
  void TearDown() override {
    Prefs::Close();
    Engine::Reset();
    Log::SetCapture(false);
  }
  // Closing and reopening means that later reads come from the file and not from values held in
  // memory. A failed ASSERT here leaves only this helper; the calling test goes on.
  static void Restart() {
    ASSERT_TRUE(Prefs::Close());
    ASSERT_TRUE(Prefs::Open());
  }
  std::string DbPath() const { return folder_ / "settings.db"; }
  // The names in the folder that start with `prefix`.
  std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. With `settings.db` it also catches the `-wal` file and stores moved aside.
    for (auto& n : folder_.Names())
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    return out;
  }

  test::TempDataFolder folder_;
};

TEST_F(PrefsTest, ValuesSurviveARestartAndCloseLeavesNoLogFile) {
  // Quotes and SQL inside a key must be stored as plain text.
  const std::string awkwardKey = "x'); DROP TABLE kv; --";
  // Six bytes with the nul in second place; the length keeps what follows it.
  const std::string binary("a\0b\"'\n", 6);
  Prefs::SetInt("LastGame", 7);
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
  Prefs::SetInt("Negative", -2147483647 - 1);
  Prefs::SetFloat("Volume", 0.35f);
  Prefs::SetString("FirstLogin", "2026-12-26");
  Prefs::SetString(awkwardKey, binary);
  Prefs::SetString("Empty", "");
  Restart();

  EXPECT_EQ(Prefs::GetInt("LastGame"), 7);
  EXPECT_EQ(Prefs::GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.35f);
  EXPECT_EQ(Prefs::GetString("FirstLogin"), "2026-12-26");
  EXPECT_EQ(Prefs::GetString(awkwardKey), binary);
  EXPECT_TRUE(Prefs::HasKey("Empty"));
  // A stored empty text is a value, so the default must not replace it.
  EXPECT_EQ(Prefs::GetString("Empty", "default"), "");

  // `Restart` left the store open. SQLite removes its log when the last connection closes cleanly,
  // so one file should remain.
  ASSERT_TRUE(Prefs::Close());
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"settings.db"});
}

TEST_F(PrefsTest, ASavedValueSurvivesTheProcessBeingKilled) {
  // An SQLite connection must not be carried across a fork, so the child opens its own.
  ASSERT_TRUE(Prefs::Close());
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Saved the way the app saves on pause, then gone without closing.
    bool ok = Prefs::Open() && (Prefs::SetInt("LevelWaterSort", 42), Prefs::Save());
    // `_exit` runs no destructors, so the store stays unclosed and the child does not delete the
    // folder that the parent still uses.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Files::Exists(DbPath() + "-wal")) << "the save is still only in the log";
  // Opening has to recover the value from the log that the child left behind.
  ASSERT_TRUE(Prefs::Open());
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort"), 42);
}

// Each row: what was stored under "k", then what each typed read gives with the defaults 9, 9.5 and "d".
struct TypedCase {
  const char* name;
  // Runs on an emptied store, so a row sees only its own writes.
  std::function<void()> store;
  int asInt;
  float asFloat;
  std::string asString;
};

// A read with another type gives the default and never converts: the text "12" is not the int 12.
// When a key is written twice, the later type replaces the earlier one.
TEST_F(PrefsTest, AKeyReadsOnlyAsItsOwnType) {
  const std::vector<TypedCase> cases = {
      {"absent", [] {}, 9, 9.5f, "d"},
      {"int", [] { Prefs::SetInt("k", 3); }, 3, 9.5f, "d"},
      {"float", [] { Prefs::SetFloat("k", 1.25f); }, 9, 1.25f, "d"},
      {"string", [] { Prefs::SetString("k", "12"); }, 9, 9.5f, "12"},
      {"int then string", [] { Prefs::SetInt("k", 3); Prefs::SetString("k", "s"); }, 9, 9.5f, "s"},
      {"string then float", [] { Prefs::SetString("k", "s"); Prefs::SetFloat("k", 2.0f); }, 9, 2.0f, "d"},
      {"deleted", [] { Prefs::SetInt("k", 3); Prefs::DeleteKey("k"); }, 9, 9.5f, "d"},
  };
  for (const auto& c : cases) {
    // The second pass shows that the type is kept in the file along with the value.
    for (bool afterRestart : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (afterRestart ? ", after a restart" : ", in memory"));
      Prefs::DeleteAll();
      c.store();
      if (afterRestart) Restart();
      EXPECT_EQ(Prefs::HasKey("k"), std::string(c.name) != "absent" && std::string(c.name) != "deleted");
      EXPECT_EQ(Prefs::GetInt("k", 9), c.asInt);
      EXPECT_EQ(Prefs::GetFloat("k", 9.5f), c.asFloat);
      EXPECT_EQ(Prefs::GetString("k", "d"), c.asString);
    }
  }
  // Without a default argument, a missing key gives zero or an empty text.
  EXPECT_EQ(Prefs::GetInt("never"), 0);
  EXPECT_EQ(Prefs::GetFloat("never"), 0.0f);
  EXPECT_EQ(Prefs::GetString("never"), "");
}

TEST_F(PrefsTest, DeletesSurviveARestart) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::SetInt("c", 3);
  // The three rows must be in the file first; otherwise the delete would merely cancel a write
  // still waiting in memory.
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("b");
  Restart();
  EXPECT_TRUE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_TRUE(Prefs::HasKey("c"));

  // Keys written after DeleteAll in the same frame are the only ones left.
  Prefs::DeleteAll();
  Prefs::SetInt("d", 4);
  Restart();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("c"));
  EXPECT_EQ(Prefs::GetInt("d"), 4);
}

TEST_F(PrefsTest, WritesAreFlushedAtMostOnceAFrame) {
  // A second connection sees committed rows only, which tells flushed values from those still in
  // memory.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &reader), SQLITE_OK);
  // The statement is finalized after every count, because an unfinished read would keep showing
  // the old state of the database.
  auto storedRows = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(reader, "SELECT count(*) FROM kv", -1, &st, nullptr);
    sqlite3_step(st);
    int n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
  };

  // Each frame adds 100 new keys, and `LastGame` stays a single row. Frame 1 goes from 0 to 101
  // rows, frame 2 from 101 to 201, and frame 3 from 201 to 301.
  for (int frame = 1; frame <= 3; ++frame) {
    for (int i = 0; i < 100; ++i) Prefs::SetInt("key" + std::to_string(frame * 100 + i), i);
    Prefs::SetInt("LastGame", 5);  // the same value every frame
    EXPECT_EQ(storedRows(), (frame - 1) * 100 + (frame > 1 ? 1 : 0)) << "written before the frame ended";
    // The frame step does the flush: one commit, however many values were set.
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(Prefs::CommitCount(), frame);
    EXPECT_EQ(storedRows(), frame * 100 + 1);
  }
  // Frames with nothing new (or only a value rewritten unchanged) write nothing.
  Prefs::SetInt("LastGame", 5);
  Engine::Frame(1.0f / 60);
  Engine::Frame(1.0f / 60);
  EXPECT_EQ(Prefs::CommitCount(), 3);
  sqlite3_close(reader);
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndKeptForTheNextTry) {
  Prefs::SetInt("kept", 1);
  ASSERT_TRUE(Prefs::Save());

  // Another connection holds the write lock, so our transaction cannot start.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait until the first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  // These three changes wait together. The stored value 1 has to go and `new` has to be written,
  // in that order, once the lock is free.
  Prefs::SetInt("kept", 2);
  Prefs::DeleteAll();
  Prefs::SetString("new", "value");
  EXPECT_FALSE(Prefs::Save());
  EXPECT_NE(Prefs::LastError().find("locked"), std::string::npos) << Prefs::LastError();
  Engine::Frame(1.0f / 60);  // the per-frame flush fails the same way, without a crash
  // Reads follow the unsaved changes, although the file still holds the old row.
  EXPECT_EQ(Prefs::GetString("new"), "value");
  EXPECT_FALSE(Prefs::HasKey("kept"));
  EXPECT_NE(Log::Captured().find("Settings were not saved"), std::string::npos);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The retry needs no new Set calls, because the failed save kept what was pending. Success also
  // clears the last error.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::LastError(), "");
  Restart();
  EXPECT_EQ(Prefs::GetString("new"), "value");
  EXPECT_FALSE(Prefs::HasKey("kept"));
  EXPECT_TRUE(NamesStartingWith("settings.db.damaged").empty()) << "a locked store is not damaged";
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedKeepsValuesInMemoryAndReportsSaves) {
  ASSERT_TRUE(Files::WriteAtomic(folder_ / "blocker", "not a folder"));
  // This replaces the store that SetUp opened. The path runs through a regular file, so no store
  // can exist there.
  EXPECT_FALSE(Prefs::Open(folder_ / "blocker/settings.db"));
  EXPECT_FALSE(Prefs::LastError().empty());
  Prefs::SetInt("Sound", 0);
  EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_FALSE(Prefs::LastError().empty());
  std::string blocker;
  ASSERT_TRUE(Files::ReadAll(folder_ / "blocker", blocker));
  // The file in the way is left as it was, not moved aside like a damaged store.
  EXPECT_EQ(blocker, "not a folder");
}

// Ways a settings file can be unusable; each is moved aside and a fresh store started.
struct DamageCase {
  const char* name;
  // Called while no store is open; it leaves an unusable file at the given path.
  std::function<void(const std::string& dbPath)> damage;
};

// SQLite creates the file if it is missing, so this can build a database from nothing.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The values alone take 300 * 500 = 150000 bytes, so cutting the file to two fifths removes pages
// that the rest still refers to. The store is closed first so that its contents are in the main
// file and not in the log.
void Truncate(const std::string& path) {
  ASSERT_TRUE(Prefs::Open(path));
  for (int i = 0; i < 300; ++i) Prefs::SetString("level" + std::to_string(i), std::string(500, 'x'));
  ASSERT_TRUE(Prefs::Close());
  std::string bytes;
  ASSERT_TRUE(Files::ReadAll(path, bytes));
  ASSERT_GT(bytes.size(), 40000u);
  std::filesystem::resize_file(path, bytes.size() * 2 / 5);
}

// A store whose header names a schema format SQLite does not know.
void UnsupportedFormat(const std::string& path) {
  RunSql(path, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
               "PRAGMA user_version=1;");
  std::string bytes;
  ASSERT_TRUE(Files::ReadAll(path, bytes));
  // Table and version are otherwise valid, so this one header byte makes the file unusable.
  bytes[47] = '\x69';
  ASSERT_TRUE(Files::WriteAtomic(path, bytes));
}

TEST_F(PrefsTest, ADamagedStoreIsMovedAsideAndAFreshOneStarted) {
  // Readable databases count as damaged too when their layout is not the store's own. One row has
  // version 1 but no key, another has a key but version 7, so neither the version nor the table is
  // enough alone.
  const std::vector<DamageCase> cases = {
      {"an unsupported file format", UnsupportedFormat},
      {"garbage bytes", [](const std::string& p) { Files::WriteAtomic(p, std::string(5000, '\x5a')); }},
      {"truncated", Truncate},
      {"another program's database", [](const std::string& p) { RunSql(p, "CREATE TABLE t(a, b);"); }},
      {"the columns without the key constraint",
       [](const std::string& p) { RunSql(p, "CREATE TABLE kv(key, type, value); PRAGMA user_version=1;"); }},
      {"an unknown layout version",
       [](const std::string& p) { RunSql(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, type, value); PRAGMA user_version=7;"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The damage functions need the store closed, and `Truncate` opens one of its own.
    ASSERT_TRUE(Prefs::Close());
    // Removes the last row's store together with the files it moved aside, so the search further
    // down finds only this row's.
    for (auto& n : NamesStartingWith("settings.db")) std::filesystem::remove(folder_ / n);
    ASSERT_TRUE(Files::WriteAtomic(folder_ / "history.bytes", "player history"));
    c.damage(DbPath());
    // A log file left beside the damaged one belongs to it, not to the fresh store.
    const std::string junkLog(3000, '\x33');
    // Written after the damage, because some of those functions open the database themselves and
    // would meet this log.
    ASSERT_TRUE(Files::WriteAtomic(DbPath() + "-wal", junkLog));
    std::string damagedBytes;
    // Copied before opening, to compare with the file that is moved aside.
    ASSERT_TRUE(Files::ReadAll(DbPath(), damagedBytes));
    Log::ClearCaptured();

    ASSERT_TRUE(Prefs::Open());
    // `Truncate` wrote this key; nothing is carried over from a damaged store.
    EXPECT_FALSE(Prefs::HasKey("level0"));
    const std::string log = Log::Captured();
    EXPECT_NE(log.find("was damaged"), std::string::npos) << log;
    // The moved file, with its log (and the log's index, when one was made) beside it.
    auto aside = NamesStartingWith("settings.db.damaged-");
    ASSERT_GE(aside.size(), 2u) << ::testing::PrintToString(folder_.Names());
    // The main file's name is the start of the others, so sorting puts it first, and adding `-wal`
    // gives the name of its log.
    std::sort(aside.begin(), aside.end());
    EXPECT_NE(log.find("moved it to " + (folder_ / aside[0])), std::string::npos) << "the log names where it went";
    std::string kept;
    ASSERT_TRUE(Files::ReadAll(folder_ / aside[0], kept));
    EXPECT_TRUE(kept == damagedBytes) << "the damaged file is kept as it was found";
    std::string keptLog;
    EXPECT_TRUE(Files::ReadAll(folder_ / (aside[0] + "-wal"), keptLog) && keptLog == junkLog);
    std::string history;
    ASSERT_TRUE(Files::ReadAll(folder_ / "history.bytes", history));
    EXPECT_EQ(history, "player history");

    Prefs::SetInt("Sound", 0);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0) << "the fresh store works";
  }
}

// Runs `body` in a child process for which the data folder is read-only (as root, under another user),
// and gives its exit code.
int InReadOnlyFolder(const std::string& folder, const std::function<int()>& body) {
  // A read-only folder also stops SQLite from creating its log beside the database.
  chmod(folder.c_str(), 0555);
  for (auto& e : std::filesystem::directory_iterator(folder)) chmod(e.path().c_str(), 0444);
  const pid_t child = fork();
  if (child == 0) {
    // Root is not held back by permission bits, so the child has to change to another user. Exit
    // code 100 means that it could not.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(100);
    // Leaving this way skips the destructors, so the temporary folder stays for the parent.
    _exit(body());
  }
  int status = -1;
  waitpid(child, &status, 0);
  // The folder must be writable again before files in it can be created or removed.
  chmod(folder.c_str(), 0755);
  // 101 means that the child did not exit normally. The codes of `body` have to stay clear of 100
  // and 101.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(PrefsTest, AStoreInAReadOnlyFolderIsReadAndThisRunsChangesKeptInMemory) {
  Prefs::SetInt("Sound", 0);
  Prefs::SetString("Level", "seven");
  // A clean close leaves the values in the main file, so the child needs no log to read them.
  ASSERT_TRUE(Prefs::Close());
  const int code = InReadOnlyFolder(folder_.path(), [this] {
    Log::ClearCaptured();
    if (!Prefs::Open()) return 1;
    if (Prefs::GetInt("Sound", 1) != 0 || Prefs::GetString("Level") != "seven") return 2;
    Prefs::SetInt("Sound", 1);
    if (Prefs::Save()) return 3;  // nothing was written, so the save does not report success
    // Several frames give the flush a chance to log again, which it must not do.
    for (int i = 0; i < 5; ++i) Engine::Frame(1.0f / 60);
    if (Prefs::GetInt("Sound") != 1) return 4;
    const std::string log = Log::Captured();
    // The first and the last hit are at the same place only when the text occurs exactly once.
    if (log.find("cannot be written") == std::string::npos || log.find("cannot be written") != log.rfind("cannot be written") ||
        log.find("not saved") != std::string::npos)
      return 5;  // logged once, at the opening
    return 0;
  });
  EXPECT_EQ(code, 0) << "1 not opened, 2 values lost, 3 save reported, 4 change lost, 5 logged more than once";
  ASSERT_TRUE(Prefs::Open());
  // The child set 1 in its own memory, so the file still gives 0.
  EXPECT_EQ(Prefs::GetInt("Sound", 1), 0) << "the store itself is untouched";
  EXPECT_TRUE(NamesStartingWith("settings.db.damaged").empty());
}

TEST_F(PrefsTest, TwoCopiesStartingOnANewFolderBothOpenTheStore) {
  ASSERT_TRUE(Prefs::Close());
  // The two can collide only while the store is being created, so each round uses a new file name.
  for (int round = 0; round < 20; ++round) {
    const std::string path = folder_ / ("new-" + std::to_string(round) + ".db");
    std::atomic<int> ready{0};
    bool opened[2] = {false, false};
    std::string errors[2];
    // Each thread has its own `SettingsDatabase` in place of the shared Prefs, as two running
    // copies of the program would.
    auto copy = [&](int i) {
      SettingsDatabase db;
      std::unordered_map<std::string, SettingValue> loaded;
      // Both threads wait until the counter reaches 2, so that their calls to `Open` overlap as
      // closely as possible.
      ++ready;
      while (ready.load() < 2) std::this_thread::yield();
      // Each thread writes only its own array elements, and they are read after both joins, so no
      // lock is needed.
      opened[i] = db.Open(path, loaded);
      errors[i] = db.error();
    };
    std::thread a(copy, 0), b(copy, 1);
    a.join();
    b.join();
    ASSERT_TRUE(opened[0] && opened[1]) << "round " << round << ": " << errors[0] << " / " << errors[1];
  }
}

TEST_F(PrefsTest, AnUnreadableValueCostsOnlyItsOwnKey) {
  Prefs::SetInt("good", 1);
  ASSERT_TRUE(Prefs::Close());
  // The rows go in behind the store's back. 99999999999 is beyond the largest int, 2147483647; the
  // other two have a type number or a value that the store cannot use.
  RunSql(DbPath(), "INSERT INTO kv VALUES('big', 0, 99999999999), ('odd', 5, 'x'), ('mixed', 0, 'text');");
  ASSERT_TRUE(Prefs::Open());
  EXPECT_EQ(Prefs::GetInt("good"), 1);
  for (const char* key : {"big", "odd", "mixed"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  // Bad rows are skipped one by one; they do not make the whole store count as damaged.
  EXPECT_TRUE(NamesStartingWith("settings.db.damaged").empty());
}

}  // namespace
}  // namespace twelve
