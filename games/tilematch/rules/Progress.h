// The level progression around a level: the win popup's Next, Home and unlock, the HUD's stars and the
// level select's chapter pages.
#pragma once

#include <optional>

#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/rules/LevelInfo.h"

namespace twelve::tilematch {

// Next after a win: the next level, never past 10050.
inline int NextLevel(int current) { return current + 1 > kMaxLevel ? kMaxLevel : current + 1; }
// Home after a win: the next level without the cap (the list's replay rule serves any number).
inline int HomeLevel(int current) { return current + 1; }
// The unlock when the win popup shows: the new UnlockLevel, or nothing when an older level was won.
inline std::optional<int> UnlockAfterWin(int current, int unlock) {
  if (current < unlock) return std::nullopt;
  return NextLevel(current);
}

// Stars lit at a progress: one from 0.1, two from 0.5, three at 1.
inline int StarsLit(float progress) {
  return (progress >= 0.1f ? 1 : 0) + (progress >= 0.5f ? 1 : 0) + (progress >= 1.0f ? 1 : 0);
}
inline constexpr float kStarThresholds[3] = {0.1f, 0.5f, 1.0f};

enum class LevelMark { Lock, Current, Done };
inline LevelMark MarkOf(int level, int unlock) {
  if (unlock < level) return LevelMark::Lock;
  if (level == unlock) return LevelMark::Current;
  return LevelMark::Done;
}
// The level of cell `i` on a chapter page, or -1 when that cell is hidden (past the last level).
inline int CellLevel(int chapter, int i) {
  const int level = chapter * kLevelsPerChapter + i;
  return level <= kMaxLevel - 1 ? level : -1;
}
// The page the level select opens on; it first raises UnlockLevel to CurrentLevel.
inline int OpenChapter(DataGame& data) {
  if (data.UnlockLevel < data.CurrentLevel) data.UnlockLevel = data.CurrentLevel;
  int chapter = data.UnlockLevel / kLevelsPerChapter;
  return chapter < 0 ? 0 : (chapter > kLastChapter ? kLastChapter : chapter);
}

}  // namespace twelve::tilematch
