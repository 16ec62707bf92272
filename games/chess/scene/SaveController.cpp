// The chess game's saved data (see SaveController.h).
#include "games/chess/scene/SaveController.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Prefs.h"
#include "services/ArrayPrefs.h"

namespace twelve::chess {

// Keeps the chess game's saved data in memory, with counts and flags in Prefs and the records in
// three files. Load takes the Prefs values first because they decide which files are opened: a
// file is read only when its flag or count says it holds something. The Save methods for the files
// write the current match or list whole and leave those flags and counts alone, so new data is
// found at the next Load only if the matching Prefs value is stored too.
Ref<SaveController> SaveController::Instance;

namespace {
const char* const kBotMatchFile = "botmatch.bytes";
const char* const kHistoryFile = "history.bytes";
const char* const kPuzzleFile = "my_puzzles.bytes";
}  // namespace

std::string SaveController::PathOf(const std::string& file) { return DataFolder::Path() + "/" + file; }

// Takes the first three fields and puts "0" in place of each that is not a plain number:
// "12|x|3|4" becomes "12|0|3", and "5" becomes "5|0|0".
std::string SaveController::RepairStats(const std::string& entry) {
  std::string out;
  size_t start = 0;
  for (int i = 0; i < 3; i++) {
    size_t bar = entry.find('|', start);
    // After the last field start is one past the size, so the fields still missing come out empty
    // here; substr would throw for such a position.
    std::string field = start <= entry.size() ? entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start) : "";
    // At most eight digits pass, so a kept field fits an int when it is parsed later.
    bool digits = !field.empty() && field.size() < 9;
    for (char c : field) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    out += (digits ? field : "0") + (i < 2 ? "|" : "");
    start = bar == std::string::npos ? entry.size() + 1 : bar + 1;
  }
  return out;
}

void SaveController::Awake() {
  // The first controller to wake stays the shared one; a later one still loads its own data.
  if (!Instance) Instance = this;
  Load();
}

void SaveController::Load() {
  currentUnlockedLevel = Prefs::GetInt("UnlockedLevel", 0);
  matchs = Prefs::GetInt("MatchCount", 0);
  savedPuzzleCount = Prefs::GetInt("PuzzleCount", 0);
  botMatchStats = ArrayPrefs::GetStringArray("BotMatchStats", "0|0|0", kStatsEntries);
  // Pads a short stored list with zero counts and cuts a longer one, so each level below
  // kStatsEntries has an entry.
  botMatchStats.resize(kStatsEntries, "0|0|0");
  for (auto& entry : botMatchStats) entry = RepairStats(entry);
  // Blanked before the flag and counts are looked at, so a repeated Load keeps nothing of the
  // earlier data when they are 0.
  cachedBotMatch = CachedMatch();
  matchHistoryList.clear();
  savedPuzzleList.clear();
  if (Prefs::GetInt("CachedBotMatch", 0) == 1) ReadBotMatch();
  if (matchs > 0) ReadListMatch();
  if (savedPuzzleCount > 0) ReadListPuzzle();
}

bool SaveController::ReadBotMatch() {
  cachedBotMatch = CachedMatch();
  Record r;
  std::string error;
  if (!RecordStream::Read(PathOf(kBotMatchFile), {"CachedMatch"}, r, error)) {
    Log::Warning("Chess: the cached match could not be read (" + error + "); it is not offered");
    // With the flag down, the next Load does not try the same file again.
    Prefs::SetInt("CachedBotMatch", 0);
    return false;
  }
  cachedBotMatch = ChessRecords::ToCachedMatch(r);
  return true;
}

namespace {
// Reads the list of `tag` records at `path` into `out` (emptied first); a file that cannot be read is
// logged as `what` and leaves `out` empty.
template <class T, class Convert>
bool ReadList(const std::string& path, const char* tag, const char* what, Convert convert, std::vector<T>& out) {
  out.clear();
  std::vector<Record> list;
  std::string error;
  if (!RecordStream::Read(path, {tag}, list, error)) {
    Log::Warning(std::string("Chess: ") + what + " could not be read (" + error + ")");
    return false;
  }
  // Converted only after the whole read has succeeded, so a file that fails part of the way adds
  // no entries.
  for (const auto& r : list) out.push_back(convert(r));
  return true;
}
}  // namespace

// Returns false with an empty list when the read fails; matchs keeps the count taken from Prefs.
bool SaveController::ReadListMatch() {
  return ReadList(PathOf(kHistoryFile), "MatchHistory", "the match history", ChessRecords::ToMatchHistory,
                  matchHistoryList);
}

bool SaveController::ReadListPuzzle() {
  return ReadList(PathOf(kPuzzleFile), "MyPuzzle", "the own puzzles", ChessRecords::ToMyPuzzle, savedPuzzleList);
}

// Writes the file only. The "CachedBotMatch" flag, without which Load skips this file, is not set
// here.
void SaveController::SaveBotMatch() {
  if (!RecordStream::Write(PathOf(kBotMatchFile), ChessRecords::ToRecord(cachedBotMatch)))
    Log::Warning("Chess: the cached match could not be written");
}

// The file is rewritten from the list, so an entry removed in memory disappears from the disk as
// well.
void SaveController::SaveListMatch() {
  std::vector<Record> list;
  for (const auto& m : matchHistoryList) list.push_back(ChessRecords::ToRecord(m));
  if (!RecordStream::Write(PathOf(kHistoryFile), list)) Log::Warning("Chess: the match history could not be written");
}

void SaveController::SaveListPuzzle() {
  std::vector<Record> list;
  for (const auto& m : savedPuzzleList) list.push_back(ChessRecords::ToRecord(m));
  if (!RecordStream::Write(PathOf(kPuzzleFile), list)) Log::Warning("Chess: the own puzzles could not be written");
}

void SaveController::SaveBotMatchStats() { ArrayPrefs::SetStringArray("BotMatchStats", botMatchStats); }

// The file itself stays on disk; the flag at 0 is what keeps Load from reading it.
void SaveController::ClearCachedBotMatch() {
  cachedBotMatch = CachedMatch();
  Prefs::SetInt("CachedBotMatch", 0);
}

}  // namespace twelve::chess
