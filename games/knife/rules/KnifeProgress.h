// What the knife thrower keeps between runs, read from and written to the store on every access so that
// an apple caught is never lost: apples, best score, the chosen knife, the unlocked knives, its own sound
// and vibration switches, the next gift time and the highest stage cleared (read by the home medal).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace twelve::knife {

namespace Keys {
inline const std::string kApple = "Player's Apple";
inline const std::string kHighScore = "Player's HighScore";
inline const std::string kSelectedKnife = "SelectedKnifeIndex";
inline const std::string kSound = "GameSound";
inline const std::string kVibration = "GameVibration";
inline const std::string kLastBonusTime = "LastBonusTime";
inline const std::string kMaxStage = "MaxStageCrazyKnife";
std::string KnifeUnlock(int index);  // "KnifeUnlock_3"
}  // namespace Keys

// The key-value store behind the progress (the settings store in the game, a map in tests).
class KeyStore {
 public:
  virtual ~KeyStore() = default;
  virtual int GetInt(const std::string& key, int fallback) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
};

class MapKeyStore : public KeyStore {
 public:
  int GetInt(const std::string& key, int fallback) override;
  void SetInt(const std::string& key, int value) override { ints[key] = value; }
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
  bool HasKey(const std::string& key) override { return ints.count(key) || strings.count(key); }
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

// Times as file time: 100-ns ticks since 1601-01-01 UTC.
using FileTime = int64_t;
constexpr FileTime kTicksPerSecond = 10'000'000;
FileTime FileTimeFromUnixSeconds(double unixSeconds);

class KnifeProgress {
 public:
  explicit KnifeProgress(KeyStore& store) : store_(store) {}

  int Apple() const;
  void SetApple(int apples);
  int HighScore() const;
  void SetHighScore(int score);
  // Raises the best score when `score` reaches it (an equal score writes it too); true when written.
  bool OfferHighScore(int score);

  // The stored index as it stands, and the index to use among `knifeCount` knives: a stored index outside
  // the list falls back to the first knife.
  int SelectedKnifeIndex() const;
  int SelectedKnifeIndexIn(int knifeCount) const;
  void SetSelectedKnifeIndex(int index);

  // Knife 0 is always unlocked.
  bool KnifeUnlocked(int index) const;
  void SetKnifeUnlocked(int index, bool unlocked);

  bool Sound() const;
  void SetSound(bool on);
  bool Vibration() const;
  void SetVibration(bool on);

  // The highest stage cleared; never lowered.
  int MaxStage() const;
  void RaiseMaxStage(int cleared);

  // The next gift time; `now` when none is stored or the stored text is not a time (`damaged` tells).
  FileTime NextGiftTime(FileTime now, bool* damaged = nullptr) const;
  void SetNextGiftTime(FileTime when);

 private:
  KeyStore& store_;
};

}  // namespace twelve::knife
