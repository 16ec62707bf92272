// Capture, promotion, pawn-attack and table-move scores, then a stable descending sort.
#include "games/chess/engine/MoveOrdering.h"

#include <array>

#include "games/chess/engine/BitBoardUtility.h"
#include "games/chess/engine/Evaluation.h"

namespace twelve::chess {

int MoveOrdering::GetPieceValue(int pieceType) {
  switch (pieceType) {
    case Piece::Queen: return Evaluation::queenValue;
    case Piece::Rook: return Evaluation::rookValue;
    case Piece::Knight: return Evaluation::knightValue;
    case Piece::Bishop: return Evaluation::bishopValue;
    case Piece::Pawn: return Evaluation::pawnValue;
    default: return 0;
  }
}

namespace {
// Piece values by type, and the promoted piece's value by move flag, as tables for the scoring loop.
constexpr std::array<int, 8> valueByType = {0, 0, Evaluation::pawnValue, Evaluation::knightValue, 0,
                                            Evaluation::bishopValue, Evaluation::rookValue, Evaluation::queenValue};
constexpr std::array<int, 16> promotionValueByFlag = {0, 0, 0, Evaluation::queenValue, Evaluation::knightValue,
                                                      Evaluation::rookValue, Evaluation::bishopValue};
}  // namespace

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
  Move hashMove = useTT ? transpositionTable_.GetStoredMove() : Move::InvalidMove();
  const uint64_t pawnAttacks = moveGenerator_.opponentPawnAttackMap;
  const int count = moves.Count();
  for (int i = 0; i < count; i++) {
    const Move move = moves[i];
    int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
    int capturePieceType = Piece::PieceType(board.Square[move.TargetSquare()]);
    // An empty target has value 0, so a quiet move scores 0 here.
    int score = capturedPieceValueMultiplier * valueByType[capturePieceType] -
                (capturePieceType != Piece::None ? valueByType[movePieceType] : 0);
    if (movePieceType == Piece::Pawn) {
      score += promotionValueByFlag[move.MoveFlag()];
    } else if (BitBoardUtility::ContainsSquare(pawnAttacks, move.TargetSquare())) {
      score -= squareControlledByOpponentPawnPenalty;
    }
    if (Move::SameMove(move, hashMove)) score += 10000;
    moveScores_[i] = score;
  }

  // Insertion sort moving an entry down only past strictly lower scores: stable, so equal scores keep the
  // generation order.
  for (int i = 1; i < count; i++) {
    const int score = moveScores_[i];
    const Move move = moves[i];
    int j = i;
    for (; j > 0 && moveScores_[j - 1] < score; j--) {
      moveScores_[j] = moveScores_[j - 1];
      moves[j] = moves[j - 1];
    }
    moveScores_[j] = score;
    moves[j] = move;
  }
}

}  // namespace twelve::chess
