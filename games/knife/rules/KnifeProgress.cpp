/*
 * Maps each piece of the player's progress to a key of the store, with a default for a key not yet
 * written. Nothing is cached, so a setter's value is what the next getter reads from the store.
 * Switches are stored as 0 or 1, and the gift time as decimal text because its ticks do not fit
 * the store's int.
 */
#include "games/knife/rules/KnifeProgress.h"

#include <charconv>
#include <cmath>

namespace twelve::knife {

std::string Keys::KnifeUnlock(int index) { return "KnifeUnlock_" + std::to_string(index); }

int MapKeyStore::GetInt(const std::string& key, int fallback) {
  // Looked up with find, since operator[] would insert the missing key and HasKey would then
  // report it.
  auto it = ints.find(key);
  return it == ints.end() ? fallback : it->second;
}

std::string MapKeyStore::GetString(const std::string& key, const std::string& fallback) {
  auto it = strings.find(key);
  return it == strings.end() ? fallback : it->second;
}

FileTime FileTimeFromUnixSeconds(double unixSeconds) {
  constexpr double kEpochGap = 11644473600.0;  // seconds from 1601-01-01 to 1970-01-01
  // Unix time 0 becomes 116,444,736,000,000,000 ticks.
  return static_cast<FileTime>(std::llround((unixSeconds + kEpochGap) * static_cast<double>(kTicksPerSecond)));
}

int KnifeProgress::Apple() const { return store_.GetInt(Keys::kApple, 0); }
void KnifeProgress::SetApple(int apples) { store_.SetInt(Keys::kApple, apples); }
int KnifeProgress::HighScore() const { return store_.GetInt(Keys::kHighScore, 0); }
void KnifeProgress::SetHighScore(int score) { store_.SetInt(Keys::kHighScore, score); }

bool KnifeProgress::OfferHighScore(int score) {
  if (score < HighScore()) return false;
  SetHighScore(score);
  return true;
}

int KnifeProgress::SelectedKnifeIndex() const { return store_.GetInt(Keys::kSelectedKnife, 0); }

int KnifeProgress::SelectedKnifeIndexIn(int knifeCount) const {
  int i = SelectedKnifeIndex();
  // The stored index is left alone: with 5 knives a stored 7 gives 0 here, but gives 7 again once
  // the list has grown to 8.
  return i >= 0 && i < knifeCount ? i : 0;
}

void KnifeProgress::SetSelectedKnifeIndex(int index) { store_.SetInt(Keys::kSelectedKnife, index); }

bool KnifeProgress::KnifeUnlocked(int index) const {
  // Knife 0 needs no stored key, so a new player has one to throw; for the others only a stored 1
  // counts as unlocked.
  return index == 0 || store_.GetInt(Keys::KnifeUnlock(index), 0) == 1;
}

void KnifeProgress::SetKnifeUnlocked(int index, bool unlocked) { store_.SetInt(Keys::KnifeUnlock(index), unlocked ? 1 : 0); }

bool KnifeProgress::Sound() const { return store_.GetInt(Keys::kSound, 1) == 1; }
void KnifeProgress::SetSound(bool on) { store_.SetInt(Keys::kSound, on ? 1 : 0); }
bool KnifeProgress::Vibration() const { return store_.GetInt(Keys::kVibration, 1) == 1; }
void KnifeProgress::SetVibration(bool on) { store_.SetInt(Keys::kVibration, on ? 1 : 0); }

int KnifeProgress::MaxStage() const { return store_.GetInt(Keys::kMaxStage, 0); }

void KnifeProgress::RaiseMaxStage(int cleared) {
  if (MaxStage() < cleared) store_.SetInt(Keys::kMaxStage, cleared);
}

FileTime KnifeProgress::NextGiftTime(FileTime now, bool* damaged) const {
  if (damaged) *damaged = false;
  // With no stored time the answer is now, which leaves zero seconds to wait, so the first gift is
  // ready at once.
  if (!store_.HasKey(Keys::kLastBonusTime)) return now;
  std::string text = store_.GetString(Keys::kLastBonusTime, "");
  FileTime value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that is not negative: "12x" stops at the x and is reported as
  // damaged.
  if (ec != std::errc() || p != end || text.empty() || value < 0) {
    if (damaged) *damaged = true;
    return now;
  }
  return value;
}

void KnifeProgress::SetNextGiftTime(FileTime when) { store_.SetString(Keys::kLastBonusTime, std::to_string(when)); }

}  // namespace twelve::knife
