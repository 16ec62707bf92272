// A chess engine that answers searches and move counts for a position (the native engine of the chess
// game, and the reference engine of the chess tools). Implementations refuse any FEN or move that is not
// strictly well formed, so no outside text reaches an engine's command stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace twelve {

struct ChessSearch {
  std::string fen;                 // the start position; refused unless it is a legal six-field FEN
  std::vector<std::string> moves;  // played from it, in long algebraic form ("e2e4", "e7e8q")
  int skill = 20;                  // 0 (weakest) to 20, clamped
  int moveTimeMs = 100;            // the thinking time; the answer comes within it plus a short grace
  int mateIn = 0;                  // above 0: look for a mate in this many moves (still within the time)
};

struct ChessSearchResult {
  std::string bestMove;           // long algebraic; empty when the side to move has no legal move
  std::optional<int> mateInMoves;  // from the engine's last score: > 0 the side to move mates, < 0 is mated
};

class ChessEngineService {
 public:
  virtual ~ChessEngineService() = default;
  // False when there is no engine to ask (searches then return nothing).
  virtual bool Available() = 0;
  // The best move, or nothing when the request was refused or the engine failed or stayed silent (a failed
  // engine is restarted by the next request). Blocks for at most the move time plus a short grace.
  virtual std::optional<ChessSearchResult> Search(const ChessSearch& search) = 0;
  // The number of leaf positions `depth` plies below the position, or nothing on refusal or failure.
  virtual std::optional<uint64_t> Perft(const std::string& fen, int depth, int timeoutMs) = 0;
  virtual void ResetState() {}
};

}  // namespace twelve
