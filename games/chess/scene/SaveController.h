// The chess game's saved data: the unlocked level, the per-level result counts, the cached match
// against the computer ("botmatch.bytes"), the finished matches ("history.bytes") and the own puzzles
// ("my_puzzles.bytes"). Each file is read and written on its own: a damaged one is moved aside with a log
// line and never costs the others.
#pragma once

#include <string>
#include <vector>

#include "games/chess/scene/ChessRecords.h"
#include "platform/core/Component.h"

namespace twelve::chess {

class SaveController : public Component {
 public:
  static constexpr int kStatsEntries = 21;
  static Ref<SaveController> Instance;

  int currentUnlockedLevel = 0;
  std::vector<MyPuzzle> savedPuzzleList;
  int matchs = 0;
  std::vector<MatchHistory> matchHistoryList;
  int savedPuzzleCount = 0;
  std::vector<std::string> botMatchStats;
  std::string p2pStats = "0|0|0";  // two-player counts: kept for the session only
  CachedMatch cachedBotMatch;

  void Awake() override;
  // The start-up load (also callable again, for tests).
  void Load();

  // Each file read on its own: a file that cannot be read leaves its field blank, logged, and costs
  // nothing else. They return whether the file was read.
  bool ReadBotMatch();
  bool ReadListMatch();
  bool ReadListPuzzle();

  void SaveBotMatch();
  void SaveListMatch();
  void SaveListPuzzle();
  void SaveBotMatchStats();
  void ClearCachedBotMatch();

  static std::string PathOf(const std::string& file);
  // A stats entry of three counts; a damaged one is repaired to three numbers.
  static std::string RepairStats(const std::string& entry);
};

}  // namespace twelve::chess
