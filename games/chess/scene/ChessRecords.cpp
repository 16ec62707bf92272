// The chess records' byte-stream forms (see ChessRecords.h).
#include "games/chess/scene/ChessRecords.h"

namespace twelve::chess::ChessRecords {

// Turns the three stored chess records into Records and back, and picks the name an own puzzle is
// saved under. The writers chain Set calls under fixed field names, and the readers ask for the
// same names, starting from a default-constructed value. A name changed on one side alone would
// silently leave that field at its default on reading.
Record ToRecord(const CachedMatch& m) {
  Record r("CachedMatch");
  r.Set("gameMode", m.gameMode).Set("p1Time", m.p1Time).Set("p2Time", m.p2Time).Set("lowElo", m.lowElo);
  r.Set("botLevel", m.botLevel).Set("playerColor", m.playerColor).Set("currentPlayerColor", m.currentPlayerColor);
  r.Set("fullMove", m.fullMove).Set("listFEN", m.listFEN).Set("listNotation", m.listNotation);
  r.Set("eatedList", m.eatedList);
  return r;
}

Record ToRecord(const MatchHistory& m) {
  Record r("MatchHistory");
  r.Set("date", m.date).Set("result", m.result).Set("isBlack", m.isBlack).Set("listFEN", m.listFEN);
  return r;
}

Record ToRecord(const MyPuzzle& m) {
  Record r("MyPuzzle");
  r.Set("levelName", m.levelName).Set("levelFEN", m.levelFEN).Set("createdDate", m.createdDate);
  return r;
}

CachedMatch ToCachedMatch(const Record& r) {
  CachedMatch m;
  int32_t i = 0;
  // The int fields pass through `i`, which is shared: assigning without the check would give a
  // missing field the value read for an earlier one.
  if (r.Get("gameMode", i)) m.gameMode = i;
  r.Get("p1Time", m.p1Time);
  r.Get("p2Time", m.p2Time);
  r.Get("lowElo", m.lowElo);
  if (r.Get("botLevel", i)) m.botLevel = i;
  if (r.Get("playerColor", i)) m.playerColor = i;
  if (r.Get("currentPlayerColor", i)) m.currentPlayerColor = i;
  if (r.Get("fullMove", i)) m.fullMove = i;
  r.Get("listFEN", m.listFEN);
  r.Get("listNotation", m.listNotation);
  r.Get("eatedList", m.eatedList);
  return m;
}

MatchHistory ToMatchHistory(const Record& r) {
  MatchHistory m;
  int32_t i = 0;
  r.Get("date", m.date);
  if (r.Get("result", i)) m.result = i;
  r.Get("isBlack", m.isBlack);
  r.Get("listFEN", m.listFEN);
  return m;
}

MyPuzzle ToMyPuzzle(const Record& r) {
  MyPuzzle m;
  r.Get("levelName", m.levelName);
  r.Get("levelFEN", m.levelFEN);
  r.Get("createdDate", m.createdDate);
  return m;
}

namespace {
bool ReadableUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // The lead byte tells how many bytes follow: 0xC3 >> 5 is 6, so one. A stray continuation byte
    // matches no case and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; k++)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += extra + 1;
  }
  return true;
}
}  // namespace

std::string OwnPuzzleName(const std::string& typed, int number) {
  // Only spaces are trimmed, so " Fork " becomes "Fork", while a tab makes ReadableUtf8 fail and
  // the numbered name is used.
  size_t first = typed.find_first_not_of(' '), last = typed.find_last_not_of(' ');
  std::string name = first == std::string::npos ? "" : typed.substr(first, last - first + 1);
  if (name.empty() || !ReadableUtf8(name)) return "My_Puzzle_" + std::to_string(number);
  return name;
}

}  // namespace twelve::chess::ChessRecords
