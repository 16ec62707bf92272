// Small helpers for the chess rules tests: squares by name and moves as "e2e4".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/chess/rules/ChessMatch.h"
#include "games/chess/rules/ChessTable.h"

namespace twelve::chess::test {

inline int Sq(const std::string& name) { return ChessTable::SquareFromName(name); }

inline ChessTable Table(const std::string& fen) {
  auto t = ChessTable::FromFen(fen);
  EXPECT_TRUE(t.has_value()) << fen;
  return t.value_or(ChessTable());
}

// Plays "e2e4 e7e5 ..." (a fifth letter promotes: n b r q); stops at the first refused move.
inline bool PlayAll(ChessMatch& match, const std::string& moves) {
  size_t at = 0;
  while (at < moves.size()) {
    size_t end = moves.find(' ', at);
    std::string m = moves.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? moves.size() : end + 1;
    if (m.empty()) continue;
    int promotion = 5;
    if (m.size() == 5) promotion = std::string("..nbrq").find(m[4]);
    if (!match.Play(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)), promotion)) {
      ADD_FAILURE() << "refused " << m;
      return false;
    }
  }
  return true;
}

}  // namespace twelve::chess::test
