// The SQLite file behind the settings store: opening with damage recovery, loading, and batched writes.
#pragma once

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace twelve {

using SettingValue = std::variant<int, float, std::string>;

class SettingsDatabase {
 public:
  // One key to write; a null value deletes the key.
  struct Change {
    const std::string* key;
    const SettingValue* value;
  };

  SettingsDatabase() = default;
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;
  ~SettingsDatabase();

  // Opens or creates the file and reads every stored value into `loaded`. A file that is not a usable
  // store is moved aside and a fresh one started. False (see error()) when no store could be opened;
  // a file that merely cannot be opened right now (locked, no permission) is left where it is. A store
  // in a folder that cannot be written is read as it is and opened read-only (see readOnly()).
  bool Open(const std::string& path, std::unordered_map<std::string, SettingValue>& loaded);
  // Applies the changes in one transaction, after deleting every key when `clearFirst`. On failure
  // nothing is applied and error() says why.
  bool Write(bool clearFirst, const std::vector<Change>& changes);
  // Checkpoints the log into the main file and closes.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // Open but every Write fails: the values were read from a folder that cannot be written.
  bool readOnly() const { return readOnly_; }
  const std::string& error() const { return error_; }

 private:
  enum class Outcome { Ok, Damaged, Failed };
  Outcome TryOpen(const std::string& path, std::unordered_map<std::string, SettingValue>& loaded);
  // Whether the file is a settings store of this layout; `empty` when it holds nothing yet.
  Outcome CheckLayout(bool& empty);
  // The first column of the first row of `sql` (empty when there is none); an SQLite result code.
  int QueryText(const char* sql, std::string& answer);
  Outcome Load(std::unordered_map<std::string, SettingValue>& loaded);
  Outcome TryOpenReadOnly(const std::string& path, std::unordered_map<std::string, SettingValue>& loaded);
  Outcome Fail(int rc, const std::string& what, bool firstRead = false);
  bool Step(sqlite3_stmt* stmt, const char* what);
  void Release();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  std::string error_;
  int failedRc_ = 0;
  bool readOnly_ = false;
};

}  // namespace twelve
