// The native engine's game as its bridge keeps it: the start position, the moves reported since (in long
// algebraic form) and a tracking table, so the castling and en-passant calls, which name only a side or a
// start square, become full moves. While no game is held every call is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/chess/rules/ChessTable.h"

namespace twelve::chess {

class NativeEnginePosition {
 public:
  // Replaces any held game; false (and nothing held) for a FEN the table cannot read.
  bool Init(double skill, double time, const std::string& fen);
  void Release();
  bool Held() const { return held_; }

  // The table's moves, reported after they were made; false when not held or not legal here.
  bool CallMove(int from, int to);
  bool CastleMove(int side);  // 0 king side, 1 queen side, of the side to move
  bool EnPassantMove(int from);
  bool PromotionMove(int from, int to, int type);  // 2 knight, 3 bishop, 4 rook, 5 queen

  const std::string& StartFen() const { return startFen_; }
  const std::vector<std::string>& Moves() const { return moves_; }
  const ChessTable& Table() const { return table_; }
  int Skill() const { return skill_; }
  int TimeMs() const { return timeMs_; }

  // "e2e4" of two squares (with a promotion letter for codes 2..5).
  static std::string MoveText(int from, int to, int promotion = -1);
  // A best move "e7e8q" as (start << 6) | target; 0 for no move or a text that is not a move.
  static int SearchResult(const std::string& bestMove);
  static int from_sq(int r) { return (r >> 6) & 63; }
  static int to_sq(int r) { return r & 63; }

 private:
  bool Apply(int from, int to, int promotion);

  bool held_ = false;
  std::string startFen_;
  std::vector<std::string> moves_;
  ChessTable table_;
  int skill_ = 0;
  int timeMs_ = 0;
};

}  // namespace twelve::chess
