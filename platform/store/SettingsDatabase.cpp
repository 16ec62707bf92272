// SQLite in WAL mode with synchronous NORMAL: a flush is one transaction of prepared upserts.
#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace twelve {
namespace {

// Bumped when the table layout changes; a file with another number is not read as ours.
constexpr int kLayoutVersion = 1;
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

// Conditions of the moment (locked, read-only, no permission, out of memory or space, a failing disk)
// that must never cost the player the file.
bool IsPassing(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_NOMEM: case SQLITE_IOERR: case SQLITE_CANTOPEN:
    case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_FULL:
      return true;
    default:
      return false;
  }
}
// Later on, only what SQLite itself calls damage is; the first read of the file is stricter (below).
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
// The first read fails this way when the folder does not let SQLite make its side files.
bool IsReadOnlyFolder(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// A file name as an SQLite URI path: the characters that would start a query or fragment, escaped.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') out += Log::Cat('%', "0123456789ABCDEF"[(c >> 4) & 0xf], "0123456789ABCDEF"[c & 0xf]);
    else out += c;
  }
  return out;
}

constexpr const char* kReadOnlyWrite = "the data folder is read-only: this run's changes are kept in memory";

// How long opening waits for another copy of the app that is creating or checking the same file.
constexpr int kOpenBusyMs = 200;
constexpr int kOpenRetries = 10;
constexpr int kOpenRetryMs = 20;
// How long a save waits for a lock before it fails and is tried again next frame.
constexpr int kWriteBusyMs = 20;

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  int rc = SQLITE_OK;
  Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

}  // namespace

SettingsDatabase::~SettingsDatabase() { Release(); }

SettingsDatabase::Outcome SettingsDatabase::Fail(int rc, const std::string& what, bool firstRead) {
  error_ = Log::Cat(what, ": ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  failedRc_ = rc;
  // Any error of the first read but a passing one means the file is not a store we can use (a header
  // SQLite calls "unsupported file format", say); later errors are damage only when SQLite says so.
  const bool damaged = firstRead ? !IsPassing(rc) : IsDamage(rc);
  return damaged ? Outcome::Damaged : Outcome::Failed;
}

bool SettingsDatabase::Open(const std::string& path, std::unordered_map<std::string, SettingValue>& loaded) {
  Close();
  error_.clear();
  readOnly_ = false;
  failedRc_ = SQLITE_OK;
  Outcome outcome = TryOpen(path, loaded);
  // Two copies of the app starting at once can meet where SQLite does not wait but answers "locked"
  // (switching a new file to WAL, say); a moment later the other copy is done.
  for (int retry = 0; retry < kOpenRetries && outcome == Outcome::Failed && IsBusy(failedRc_); ++retry) {
    Release();
    std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
    outcome = TryOpen(path, loaded);
  }
  if (outcome == Outcome::Damaged) {
    const std::string why = error_;
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Release();
    loaded.clear();
    // The log and index files belong to the damaged file; left behind they would be replayed into the new one.
    if (Files::MoveAside(path, "settings store: " + why, {"-wal", "-shm"}).empty()) {
      Log::Error(Log::Cat("Settings are kept in memory only: ", path, " cannot be replaced"));
      error_ = why;
      return false;
    }
    outcome = TryOpen(path, loaded);
  }
  if (outcome == Outcome::Failed && IsReadOnlyFolder(failedRc_) && Files::Exists(path)) {
    const std::string why = error_;
    Release();
    if (TryOpenReadOnly(path, loaded) == Outcome::Ok) {
      readOnly_ = true;
      error_ = kReadOnlyWrite;
      Log::Warning(Log::Cat("The settings store ", path, " cannot be written (", why,
                            "); its values are read and this run's changes are kept in memory"));
      return true;
    }
    error_ = why;
  }
  if (outcome != Outcome::Ok) {
    Release();
    loaded.clear();
    return false;
  }
  return true;
}

SettingsDatabase::Outcome SettingsDatabase::TryOpenReadOnly(const std::string& path,
                                                            std::unordered_map<std::string, SettingValue>& loaded) {
  // Immutable: no lock and no side file is needed, which a folder we cannot write to would refuse.
  const std::string uri = "file:" + UriPath(path) + "?immutable=1";
  int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, "cannot open " + path + " to read");
  bool empty = false;
  if (Outcome layout = CheckLayout(empty); layout != Outcome::Ok || empty) {
    Release();
    return Outcome::Failed;
  }
  Outcome o = Load(loaded);
  if (o != Outcome::Ok) {
    Release();
    loaded.clear();
  }
  return o;
}

SettingsDatabase::Outcome SettingsDatabase::TryOpen(const std::string& path,
                                                    std::unordered_map<std::string, SettingValue>& loaded) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, "cannot open " + path);
  // Another copy of the app opening the same file at the same moment is waited for.
  sqlite3_busy_timeout(db_, kOpenBusyMs);

  // Only reads until the file is known to be ours, so a file that is moved aside keeps its bytes (and its
  // log file) as found: closing would otherwise fold the log into it, or delete the log.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string answer;
  if ((rc = QueryText("PRAGMA quick_check", answer)) != SQLITE_OK) return Fail(rc, "cannot check " + path, true);
  if (answer != "ok") {
    error_ = "integrity check failed: " + answer;
    return Outcome::Damaged;
  }
  bool empty = false;
  if (Outcome layout = CheckLayout(empty); layout != Outcome::Ok) return layout;
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if ((rc = QueryText("PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) return Fail(rc, "cannot set up " + path);
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, "cannot set up " + path);
  if (empty) {
    // Under the write lock, so that of two copies of the app starting on a new folder one creates the
    // table and the other, checking again, finds it.
    rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot create the settings table");
    Outcome o = CheckLayout(empty);
    if (o == Outcome::Ok && empty) {
      const std::string create = Log::Cat(
          "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
          "PRAGMA user_version=", kLayoutVersion, ";");
      rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) o = Fail(rc, "cannot create the settings table");
    }
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (o != Outcome::Ok) return o;
  }
  sqlite3_busy_timeout(db_, kWriteBusyMs);

  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } prepared[] = {
      {&upsert_, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM kv WHERE key = ?1"},
      {&clear_, "DELETE FROM kv"},
  };
  for (auto& p : prepared) {
    rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot prepare the settings statements");
  }
  return Load(loaded);
}

int SettingsDatabase::QueryText(const char* sql, std::string& answer) {
  answer.clear();
  Statement q(db_, sql);
  if (q.rc != SQLITE_OK) return q.rc;
  const int rc = sqlite3_step(q.stmt);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_OK : rc;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
  answer = text ? text : "";
  return SQLITE_OK;
}

SettingsDatabase::Outcome SettingsDatabase::CheckLayout(bool& empty) {
  std::string version, objects, columns;
  int rc = QueryText("PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = QueryText("SELECT count(*) FROM sqlite_master", objects);
  if (rc == SQLITE_OK)
    rc = QueryText("SELECT group_concat(name || ':' || pk, ',') FROM "
                   "(SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid)", columns);
  if (rc != SQLITE_OK) return Fail(rc, "cannot read the layout", true);
  empty = objects == "0";
  if (empty) return Outcome::Ok;
  if (version != std::to_string(kLayoutVersion)) {
    error_ = "unknown layout version " + version;
    return Outcome::Damaged;
  }
  if (columns != "key:1,type:0,value:0") {
    error_ = "wrong layout: no settings table of the expected form";
    return Outcome::Damaged;
  }
  return Outcome::Ok;
}

SettingsDatabase::Outcome SettingsDatabase::Load(std::unordered_map<std::string, SettingValue>& loaded) {
  loaded.clear();
  Statement rows(db_, "SELECT key, type, value FROM kv");
  if (rows.rc != SQLITE_OK) return Fail(rows.rc, "cannot read the settings");
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 0)));
    const int type = sqlite3_column_int(rows.stmt, 1);
    const int stored = sqlite3_column_type(rows.stmt, 2);
    bool readable = true;
    if (type == kInt && stored == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.stmt, 2);
      readable = v >= INT_MIN && v <= INT_MAX;
      if (readable) loaded.emplace(std::move(key), static_cast<int>(v));
    } else if (type == kFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
      loaded.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows.stmt, 2)));
    } else if (type == kString && (stored == SQLITE_TEXT || stored == SQLITE_BLOB)) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.stmt, 2));
      loaded.emplace(std::move(key),
                     std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 2))));
    } else {
      readable = false;
    }
    // One unreadable value loses only that key; the rest of the store is kept.
    if (!readable) Log::Warning(Log::Cat("Settings store: ignored the unreadable value of \"", key, "\""));
  }
  if (rc != SQLITE_DONE) return Fail(rc, "cannot read the settings");
  return Outcome::Ok;
}

bool SettingsDatabase::Step(sqlite3_stmt* stmt, const char* what) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  error_ = Log::Cat(what, ": ", sqlite3_errmsg(db_));
  return false;
}

bool SettingsDatabase::Write(bool clearFirst, const std::vector<Change>& changes) {
  if (!db_) {
    error_ = "the settings store is not open";
    return false;
  }
  if (readOnly_) {
    error_ = kReadOnlyWrite;
    return false;
  }
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    error_ = Log::Cat("cannot start a write: ", sqlite3_errmsg(db_));
    return false;
  }
  bool ok = !clearFirst || Step(clear_, "cannot delete the settings");
  for (size_t i = 0; ok && i < changes.size(); ++i) {
    const std::string& key = *changes[i].key;
    const SettingValue* value = changes[i].value;
    sqlite3_stmt* stmt = value ? upsert_ : delete_;
    // Keys and values only ever travel as bound parameters.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i32 = std::get_if<int>(value)) {
        sqlite3_bind_int(stmt, 2, kInt);
        sqlite3_bind_int(stmt, 3, *i32);
      } else if (const float* f = std::get_if<float>(value)) {
        sqlite3_bind_int(stmt, 2, kFloat);
        sqlite3_bind_double(stmt, 3, *f);
      } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_int(stmt, 2, kString);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    ok = Step(stmt, value ? "cannot write a setting" : "cannot delete a setting");
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error_ = Log::Cat("cannot commit the settings: ", sqlite3_errmsg(db_));
    ok = false;
  }
  if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

void SettingsDatabase::Close() {
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  Release();
}

void SettingsDatabase::Release() {
  for (sqlite3_stmt** s : {&upsert_, &delete_, &clear_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace twelve
