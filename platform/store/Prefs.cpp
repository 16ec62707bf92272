// The settings store's memory side: typed values, the set of changed keys, and when they are written.
#include "platform/store/Prefs.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsDatabase.h"

namespace twelve {
namespace {

// A stored key; a deleted key stays as a tombstone until its deletion has been written.
struct Entry {
  SettingValue value;
  bool present = true;
  bool queued = false;  // changed since the last write
};
using Entries = std::unordered_map<std::string, Entry>;

struct State {
  SettingsDatabase db;
  bool wantsFile = false;  // Open was called: a save with no open file is then a failure
  Entries entries;
  std::vector<Entries::value_type*> queue;  // changed entries; map nodes never move, so pointers hold
  bool clearAll = false;                    // DeleteAll since the last write
  std::string lastError;
  std::string loggedError;  // a failure repeating every frame is logged once
  long long commits = 0;
  int frameHook = -1;
  int shutdownHook = -1;
};

// Never destroyed: a static destructor at exit must not race the log or the engine's own statics.
State& S() {
  static State* s = new State;
  return *s;
}

void Fail(const std::string& why) {
  State& s = S();
  s.lastError = why;
  if (why != s.loggedError) {
    Log::Error(Log::Cat("Settings were not saved (", why, "); they are kept and will be tried again"));
    s.loggedError = why;
  }
}

void Queue(Entries::value_type& e) {
  if (e.second.queued) return;
  e.second.queued = true;
  S().queue.push_back(&e);
}

bool Flush() {
  State& s = S();
  if (!s.db.IsOpen()) {
    if (!s.wantsFile) return true;  // memory only by choice
    Fail(s.lastError.empty() ? "the settings store is not open" : s.lastError);
    return false;
  }
  if (s.queue.empty() && !s.clearAll) return true;
  std::vector<SettingsDatabase::Change> changes;
  changes.reserve(s.queue.size());
  for (auto* e : s.queue) changes.push_back({&e->first, e->second.present ? &e->second.value : nullptr});
  // Key order walks the table's tree once instead of jumping around it.
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return *a.key < *b.key; });
  if (!s.db.Write(s.clearAll, changes)) {
    // A read-only store was reported once when it opened; every frame would otherwise say it again.
    if (s.db.readOnly()) s.lastError = s.db.error();
    else Fail(s.db.error());
    return false;
  }
  if (!s.loggedError.empty()) Log::Info("Settings saved again after the earlier failure");
  s.loggedError.clear();
  s.lastError.clear();
  for (auto* e : s.queue) {
    e->second.queued = false;
    if (!e->second.present) s.entries.erase(s.entries.find(e->first));
  }
  s.queue.clear();
  s.clearAll = false;
  ++s.commits;
  return true;
}

void Set(const std::string& key, SettingValue value) {
  State& s = S();
  auto [it, inserted] = s.entries.try_emplace(key);
  Entry& e = it->second;
  // Rewriting the same value (a key stored every frame) costs no write.
  if (!inserted && e.present && e.value == value) return;
  e.value = std::move(value);
  e.present = true;
  Queue(*it);
}

const SettingValue* Find(const std::string& key) {
  const State& s = S();
  auto it = s.entries.find(key);
  return it != s.entries.end() && it->second.present ? &it->second.value : nullptr;
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
  const SettingValue* v = Find(key);
  const T* typed = v ? std::get_if<T>(v) : nullptr;
  return typed ? *typed : defaultValue;
}

void RemoveHooks() {
  State& s = S();
  for (int* id : {&s.frameHook, &s.shutdownHook}) {
    if (*id >= 0) Engine::RemoveHook(*id);
    *id = -1;
  }
}

}  // namespace

bool Prefs::Open(const std::string& path) {
  Close();
  State& s = S();
  s.wantsFile = true;
  s.lastError.clear();
  std::unordered_map<std::string, SettingValue> loaded;
  if (!s.db.Open(path, loaded)) {
    s.lastError = s.db.error();
    Log::Error(Log::Cat("Cannot open the settings store ", path, " (", s.lastError,
                        "); settings are kept in memory only"));
    return false;
  }
  s.entries.reserve(loaded.size());
  for (auto& [key, value] : loaded) s.entries.emplace(key, Entry{std::move(value)});
  s.frameHook = Engine::AddHook(Engine::Hook::EndOfFrame, [] { Flush(); });
  s.shutdownHook = Engine::AddHook(Engine::Hook::Shutdown, [] { Flush(); });
  return true;
}

bool Prefs::Open() { return Open(*DataFolder::Resolve("settings.db")); }

bool Prefs::Close() {
  State& s = S();
  const bool saved = Flush();
  RemoveHooks();
  s.db.Close();
  s.wantsFile = false;
  s.entries.clear();
  s.queue.clear();
  s.clearAll = false;
  s.loggedError.clear();
  s.commits = 0;
  return saved;
}

bool Prefs::IsOpen() { return S().db.IsOpen(); }

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) {
  State& s = S();
  auto it = s.entries.find(key);
  if (it == s.entries.end() || !it->second.present) return;
  it->second.present = false;
  it->second.value = 0;
  Queue(*it);
}

void Prefs::DeleteAll() {
  State& s = S();
  s.entries.clear();
  s.queue.clear();
  s.clearAll = true;
}

bool Prefs::Save() { return Flush(); }
std::string Prefs::LastError() { return S().lastError; }
long long Prefs::CommitCount() { return S().commits; }

}  // namespace twelve
