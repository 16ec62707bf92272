// The chess records' byte-stream forms (see ChessRecords.h).
#include "games/chess/scene/ChessRecords.h"

namespace twelve::chess::ChessRecords {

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

}  // namespace twelve::chess::ChessRecords
