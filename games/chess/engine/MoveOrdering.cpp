// Capture, promotion, pawn-attack and table-move scores, then a stable descending sort.
#include "games/chess/engine/MoveOrdering.h"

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

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
  Move hashMove = useTT ? transpositionTable_.GetStoredMove() : Move::InvalidMove();
  const int count = moves.Count();
  for (int i = 0; i < count; i++) {
    int score = 0;
    int movePieceType = Piece::PieceType(board.Square[moves[i].StartSquare()]);
    int capturePieceType = Piece::PieceType(board.Square[moves[i].TargetSquare()]);
    int flag = moves[i].MoveFlag();

    if (capturePieceType != Piece::None) {
      score = capturedPieceValueMultiplier * GetPieceValue(capturePieceType) - GetPieceValue(movePieceType);
    }
    if (movePieceType == Piece::Pawn) {
      if (flag == Move::Flag::PromoteToQueen) {
        score += Evaluation::queenValue;
      } else if (flag == Move::Flag::PromoteToKnight) {
        score += Evaluation::knightValue;
      } else if (flag == Move::Flag::PromoteToRook) {
        score += Evaluation::rookValue;
      } else if (flag == Move::Flag::PromoteToBishop) {
        score += Evaluation::bishopValue;
      }
    } else if (BitBoardUtility::ContainsSquare(moveGenerator_.opponentPawnAttackMap, moves[i].TargetSquare())) {
      score -= squareControlledByOpponentPawnPenalty;
    }
    if (Move::SameMove(moves[i], hashMove)) score += 10000;
    moveScores_[i] = score;
  }

  // Adjacent swaps only where strictly lower: stable, so equal scores keep the generation order.
  for (int i = 0; i < count - 1; i++) {
    for (int j = i + 1; j > 0; j--) {
      int swapIndex = j - 1;
      if (moveScores_[swapIndex] >= moveScores_[j]) break;  // the prefix is already in order
      std::swap(moves[j], moves[swapIndex]);
      std::swap(moveScores_[j], moveScores_[swapIndex]);
    }
  }
}

}  // namespace twelve::chess
