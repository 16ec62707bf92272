// The native engine bridge over the platform's engine service (see StockfishNET.h).
#include "games/chess/scene/StockfishNET.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"

namespace twelve::chess {

namespace {
// Keeps one held game in a function-local static, made on first use, and turns the calls into
// moves on it. The move calls change this copy alone; the engine sees the game in cpp_search_move,
// which sends the start position with the moves made since. An init call therefore has to come
// first, and both undo and new game work by setting the held game up again.
NativeEnginePosition& Held() {
  static NativeEnginePosition game;
  return game;
}

// A call refused because no game is held passes silently; the warning is kept for a move the held
// game does not accept.
void Report(bool accepted, const std::string& what) {
  if (!accepted && Held().Held()) Log::Warning("Chess engine bridge: " + what + " is not legal in the held game; ignored");
}
}  // namespace

const NativeEnginePosition& StockfishNET::Game() { return Held(); }

void StockfishNET::cpp_init_custom_stockfish(double skill, double time, const std::string& fen) {
  if (!Held().Init(skill, time, fen)) Log::Warning("Chess engine bridge: a start position that cannot be read: " + fen);
}

void StockfishNET::cpp_init_stockfish(double skill, double time) {
  cpp_init_custom_stockfish(skill, time, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

void StockfishNET::cpp_call_move(int from, int to) { Report(Held().CallMove(from, to), "a move"); }
void StockfishNET::cpp_castle_move(int side) { Report(Held().CastleMove(side), "a castling"); }
void StockfishNET::cpp_enpassant_move(int from) { Report(Held().EnPassantMove(from), "an en-passant capture"); }
void StockfishNET::cpp_promotion_move(int from, int to, int type) {
  Report(Held().PromotionMove(from, to, type), "a promotion");
}

int StockfishNET::cpp_search_move() {
  NativeEnginePosition& game = Held();
  if (!game.Held()) return 0;
  auto engine = Sdk::ChessEngine();
  ChessSearch search;
  search.fen = game.StartFen();
  search.moves = game.Moves();
  search.skill = game.Skill();
  // The search blocks its caller, so the upper bound limits how long a frame can hang: a level
  // time of 1000 becomes 150, and one of 5 is raised to 10.
  search.moveTimeMs = std::clamp(game.TimeMs(), 10, kMaxSearchMs);
  auto result = engine->Search(search);
  if (!result) {
    Log::Warning("Chess engine bridge: the engine gave no move");
    return 0;
  }
  // A failed search and a position without a move both return 0; only the log tells them apart.
  if (result->bestMove.empty()) {
    Log::Info("Chess engine bridge: bestmove (none), the side to move has no move");
    return 0;
  }
  // Start square 12 and target 28 come back as 12 * 64 + 28 = 796, which from_sq and to_sq take
  // apart again.
  return NativeEnginePosition::SearchResult(result->bestMove);
}

void StockfishNET::cpp_undo_move() {
  NativeEnginePosition& game = Held();
  if (!game.Held() || game.Moves().empty()) return;
  // There is no direct step back: the moves, start position and level are copied out before Init
  // starts the game over, and all but the last move are then replayed.
  std::vector<std::string> moves = game.Moves();
  moves.pop_back();
  std::string start = game.StartFen();
  int skill = game.Skill(), time = game.TimeMs();
  game.Init(skill, time, start);
  for (const std::string& m : moves) {
    int from = ChessTable::SquareFromName(m.substr(0, 2)), to = ChessTable::SquareFromName(m.substr(2, 2));
    // The letter's place in the string is its promotion number: "e7e8q" finds q at 5, and an n
    // would give 2. A four-letter move passes 5.
    int promotion = m.size() == 5 ? static_cast<int>(std::string("..nbrq").find(m[4])) : 5;
    game.PromotionMove(from, to, promotion);  // the same as a plain move when nothing is promoted
  }
}

// Keeps the held game's skill and time but returns to the standard start position, even if the
// game began from a custom one.
void StockfishNET::cpp_new_game() {
  if (Held().Held()) cpp_init_custom_stockfish(Held().Skill(), Held().TimeMs(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

void StockfishNET::cpp_release_resource() { Held().Release(); }

}  // namespace twelve::chess
