// The native chess engine as the game calls it: one held game, reported move by move, and a blocking
// search for the side to move. It is served by the platform's engine service; the bridge keeps its own
// copy of the position so that castling, en passant and promotion calls become full moves, and every
// search sends the whole game, so an engine restarted in between is simply replayed to. While no game is
// held every call is ignored.
#pragma once

#include <string>

#include "games/chess/rules/NativeEnginePosition.h"

namespace twelve::chess {

class StockfishNET {
 public:
  // The longest a search may take: the level's `time` above it is clamped.
  static constexpr int kMaxSearchMs = 150;

  static void cpp_init_custom_stockfish(double skill, double time, const std::string& fen);
  static void cpp_init_stockfish(double skill, double time);
  static void cpp_call_move(int from, int to);
  static void cpp_castle_move(int side);
  static void cpp_enpassant_move(int from);
  static void cpp_promotion_move(int from, int to, int type);
  // The best move for the side to move, not played: (start << 6) | target; 0 when there is none, when
  // no game is held or when the engine gave no answer (logged).
  static int cpp_search_move();
  static void cpp_undo_move();
  static void cpp_new_game();
  static void cpp_release_resource();
  static int from_sq(int r) { return NativeEnginePosition::from_sq(r); }
  static int to_sq(int r) { return NativeEnginePosition::to_sq(r); }

  static const NativeEnginePosition& Game();
};

}  // namespace twelve::chess
