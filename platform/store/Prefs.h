// The key-value settings store: ints, floats and strings by key, kept in memory and saved to SQLite.
#pragma once

#include <string>

namespace twelve {

// Reads and writes act on memory at once, so a write every frame costs a map update. Changed and deleted
// keys are written in one transaction at the end of a frame (at most once a frame) and on Save(), which
// the app calls on pause and quit. Main thread only.
//
// Until Open() the store is memory only: values work and Save() has nothing to write.
class Prefs {
 public:
  // Opens (or creates) the store file and loads it, replacing what is in memory. A file that is not a
  // usable store (not a database, damaged pages, an unknown layout) is renamed to
  // <path>.damaged-<UTC time> with a log line, and a fresh store is started in its place.
  // False when no store could be opened at all: values then live in memory and Save() reports the failure.
  // Registers the end-of-frame flush (and a flush at Engine::Shutdown).
  static bool Open(const std::string& path);
  // Opens settings.db in the data folder.
  static bool Open();
  // Saves, checkpoints (no -wal file is left) and closes; memory is emptied. False when the last save failed.
  static bool Close();
  static bool IsOpen();

  // A key holds one typed value; reading it as another type gives the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes every pending change now. False when the write failed: LastError() says why and the
  // changes stay pending, to be tried again at the next flush.
  static bool Save();
  // Why the last save or open failed; empty after a success.
  static std::string LastError();
  // Transactions committed since Open (each flush that had something to write is one).
  static long long CommitCount();
};

}  // namespace twelve
