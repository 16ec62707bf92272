// The native engine's entries as the demo board calls them. They are the chess game's own bridge under
// the demo's name: one held game, whichever screen drives it.
#pragma once

#include <string>

#include "games/chess/scene/StockfishNET.h"

namespace twelve::chess::demo {

class StockfishDemo {
 public:
  // The native library the entries come from.
  static constexpr const char* Import = "StockfishLib";

  static void cpp_init_custom_stockfish(double skill, double time, const std::string& customFEN) {
    StockfishNET::cpp_init_custom_stockfish(skill, time, customFEN);
  }
  static void cpp_init_stockfish(double skill, double time) { StockfishNET::cpp_init_stockfish(skill, time); }
  static void cpp_call_move(int from, int to) { StockfishNET::cpp_call_move(from, to); }
  static void cpp_castle_move(int castleSide) { StockfishNET::cpp_castle_move(castleSide); }
  static void cpp_enpassant_move(int from) { StockfishNET::cpp_enpassant_move(from); }
  static void cpp_promotion_move(int from, int to, int promoType) { StockfishNET::cpp_promotion_move(from, to, promoType); }
  static int cpp_search_move() { return StockfishNET::cpp_search_move(); }
  static void cpp_undo_move() { StockfishNET::cpp_undo_move(); }
  static void cpp_new_game() { StockfishNET::cpp_new_game(); }
  static void cpp_release_resource() { StockfishNET::cpp_release_resource(); }
  static int from_sq(int cpp_search_move_result) { return StockfishNET::from_sq(cpp_search_move_result); }
  static int to_sq(int cpp_search_move_result) { return StockfishNET::to_sq(cpp_search_move_result); }
};

}  // namespace twelve::chess::demo
