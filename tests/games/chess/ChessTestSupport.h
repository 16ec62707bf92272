// Shared helpers of the chess engine tests: boards from FEN and moves by their long name (e2e4, e7e8q).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/PerftCounter.h"
#include "games/chess/engine/Zobrist.h"

namespace twelve::chess::test {

inline constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

inline void InitNumbers() {
  if (!Zobrist::IsInitialized()) Zobrist::InitZobrist();
}

inline Board FromFen(const std::string& fen) {
  InitNumbers();
  Board b;
  std::string error;
  EXPECT_TRUE(b.LoadPosition(fen, &error)) << fen << ": " << error;
  return b;
}

// Turns the engine's trace queue off for a scope (tests that make millions of moves).
struct QuietTrace {
  QuietTrace() { EngineTrace::SetEnabled(false); }
  ~QuietTrace() { EngineTrace::SetEnabled(true); }
};

// The legal move with this long name, or the invalid move.
inline Move Find(const Board& board, const std::string& name) {
  MoveGenerator gen;
  for (const Move& m : gen.GenerateMoves(board)) {
    if (PerftCounter::MoveName(m) == name) return m;
  }
  return Move::InvalidMove();
}

// Makes the named moves as game moves; fails the test on an unknown one.
inline void Play(Board& board, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    Move m = Find(board, n);
    ASSERT_FALSE(m.IsInvalid()) << n;
    board.MakeMove(m);
  }
}

}  // namespace twelve::chess::test
