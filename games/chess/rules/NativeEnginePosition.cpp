// The native engine bridge's own copy of the game (see NativeEnginePosition.h).
#include "games/chess/rules/NativeEnginePosition.h"

#include <algorithm>
#include <cmath>

#include "games/chess/rules/ChessRules.h"
#include "games/chess/rules/ExecutedMove.h"

namespace twelve::chess {

// Follows a game on a table of its own and keeps the moves as text beside the start position. Init
// must succeed first; the four move calls all go through Apply, which refuses illegal moves,
// records the text and then changes the table and the turn, so list and table advance together.
// After a failed Init or a Release each of them returns false.
bool NativeEnginePosition::Init(double skill, double time, const std::string& fen) {
  auto table = ChessTable::FromFen(fen);
  held_ = table.has_value();
  moves_.clear();
  if (!held_) return false;
  table_ = *table;
  startFen_ = table_.Fen();
  skill_ = static_cast<int>(std::lround(std::clamp(skill, 0.0, 20.0)));
  timeMs_ = static_cast<int>(std::lround(std::clamp(time, 1.0, 60000.0)));
  return true;
}

void NativeEnginePosition::Release() {
  held_ = false;
  moves_.clear();
}

std::string NativeEnginePosition::MoveText(int from, int to, int promotion) {
  std::string text = ChessTable::SquareName(from) + ChessTable::SquareName(to);
  if (promotion >= 2 && promotion <= 5) text += PromotionLetter(promotion, true);
  return text;
}

int NativeEnginePosition::SearchResult(const std::string& bestMove) {
  if (bestMove.size() < 4) return 0;
  int from = ChessTable::SquareFromName(bestMove.substr(0, 2));
  int to = ChessTable::SquareFromName(bestMove.substr(2, 2));
  if (from < 0 || to < 0) return 0;
  // "e2e4" gives 12 * 64 + 28 = 796. Since 0 would mean a1 to a1, it cannot be mistaken for a real
  // move; a promotion letter is ignored.
  return (from << 6) | to;
}

bool NativeEnginePosition::Apply(int from, int to, int promotion) {
  if (!held_ || !ChessRules::IsLegal(table_, from, to)) return false;
  bool promoting = ChessRules::IsPromotion(table_, from, to);
  moves_.push_back(MoveText(from, to, promoting ? promotion : -1));
  ExecuteMove(table_, from, to, promotion);
  ChangeTurn(table_);
  return true;
}

bool NativeEnginePosition::CallMove(int from, int to) { return Apply(from, to, 5); }

bool NativeEnginePosition::CastleMove(int side) {
  int king = table_.isBlack ? 60 : 4;
  // Side 0 takes the king to 6 or 62, other values to 2 or 58.
  return Apply(king, side == 0 ? king + 2 : king - 2, -1);
}

bool NativeEnginePosition::EnPassantMove(int from) {
  return table_.enPassantPos >= 0 && Apply(from, table_.enPassantPos, -1);
}

bool NativeEnginePosition::PromotionMove(int from, int to, int type) { return Apply(from, to, type); }

}  // namespace twelve::chess
