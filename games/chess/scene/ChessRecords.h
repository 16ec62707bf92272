// The chess game's three stored records as plain values, and their byte-stream forms: class and field
// names, types and order are the stored form and must not change.
#pragma once

#include <string>
#include <vector>

#include "platform/store/RecordStream.h"

namespace twelve::chess {

struct CachedMatch {
  int gameMode = 0;
  float p1Time = 0, p2Time = 0;
  bool lowElo = false;
  int botLevel = 0;
  int playerColor = 0;
  int currentPlayerColor = 0;
  int fullMove = 0;
  std::vector<std::string> listFEN, listNotation, eatedList;
};

struct MatchHistory {
  std::string date;
  int result = 0;  // 0 draw, 1 white won, 2 black won
  bool isBlack = false;  // the player played black
  std::vector<std::string> listFEN;
};

struct MyPuzzle {
  std::string levelName, levelFEN, createdDate;
};

namespace ChessRecords {
Record ToRecord(const CachedMatch& m);
Record ToRecord(const MatchHistory& m);
Record ToRecord(const MyPuzzle& m);
// Fields matched by name: a missing or mistyped field keeps its blank value.
CachedMatch ToCachedMatch(const Record& r);
MatchHistory ToMatchHistory(const Record& r);
MyPuzzle ToMyPuzzle(const Record& r);
// The name an own puzzle is kept under: the typed text without its outer spaces, or "My_Puzzle_<number>"
// when nothing readable is left (empty, control characters, broken UTF-8).
std::string OwnPuzzleName(const std::string& typed, int number);
}  // namespace ChessRecords

}  // namespace twelve::chess
