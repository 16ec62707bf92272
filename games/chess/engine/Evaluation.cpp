// The evaluation terms.
#include "games/chess/engine/Evaluation.h"

#include <algorithm>

#include "games/chess/engine/PieceSquareTable.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace twelve::chess {

int Evaluation::Evaluate(const Board& b) {
  board = &b;
  int whiteEval = 0;
  int blackEval = 0;

  int whiteMaterial = CountMaterial(Board::WhiteIndex);
  int blackMaterial = CountMaterial(Board::BlackIndex);
  int whiteMaterialWithoutPawns = whiteMaterial - b.pawns[Board::WhiteIndex].Count() * pawnValue;
  int blackMaterialWithoutPawns = blackMaterial - b.pawns[Board::BlackIndex].Count() * pawnValue;
  float whiteEndgamePhaseWeight = EndgamePhaseWeight(whiteMaterialWithoutPawns);
  float blackEndgamePhaseWeight = EndgamePhaseWeight(blackMaterialWithoutPawns);

  whiteEval += whiteMaterial;
  blackEval += blackMaterial;
  whiteEval += MopUpEval(Board::WhiteIndex, Board::BlackIndex, whiteMaterial, blackMaterial, blackEndgamePhaseWeight);
  blackEval += MopUpEval(Board::BlackIndex, Board::WhiteIndex, blackMaterial, whiteMaterial, whiteEndgamePhaseWeight);

  whiteEval += EvaluatePieceSquareTables(Board::WhiteIndex, blackEndgamePhaseWeight);
  blackEval += EvaluatePieceSquareTables(Board::BlackIndex, whiteEndgamePhaseWeight);

  int eval = whiteEval - blackEval;
  int perspective = b.WhiteToMove ? 1 : -1;
  return eval * perspective;
}

float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) const {
  const float multiplier = 1 / endgameMaterialStart;
  return 1 - std::min(1.0f, materialCountWithoutPawns * multiplier);
}

int Evaluation::MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                          float endgameWeight) const {
  int mopUpScore = 0;
  if (myMaterial > opponentMaterial + pawnValue * 2 && endgameWeight > 0) {
    const auto& pre = PrecomputedMoveData::Get();
    int friendlyKingSquare = board->KingSquare[friendlyIndex];
    int opponentKingSquare = board->KingSquare[opponentIndex];
    mopUpScore += pre.centreManhattanDistance[opponentKingSquare] * 10;
    // Bring the kings together to help drive the lone king to the edge.
    mopUpScore += (14 - pre.NumRookMovesToReachSquare(friendlyKingSquare, opponentKingSquare)) * 4;
    return static_cast<int>(mopUpScore * endgameWeight);
  }
  return 0;
}

int Evaluation::CountMaterial(int colourIndex) const {
  int material = 0;
  material += board->pawns[colourIndex].Count() * pawnValue;
  material += board->knights[colourIndex].Count() * knightValue;
  material += board->bishops[colourIndex].Count() * bishopValue;
  material += board->rooks[colourIndex].Count() * rookValue;
  material += board->queens[colourIndex].Count() * queenValue;
  return material;
}

int Evaluation::EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const {
  int value = 0;
  bool isWhite = colourIndex == Board::WhiteIndex;
  value += EvaluatePieceSquareTable(PieceSquareTable::pawns, board->pawns[colourIndex], isWhite);
  value += EvaluatePieceSquareTable(PieceSquareTable::rooks, board->rooks[colourIndex], isWhite);
  value += EvaluatePieceSquareTable(PieceSquareTable::knights, board->knights[colourIndex], isWhite);
  value += EvaluatePieceSquareTable(PieceSquareTable::bishops, board->bishops[colourIndex], isWhite);
  value += EvaluatePieceSquareTable(PieceSquareTable::queens, board->queens[colourIndex], isWhite);
  int kingEarlyPhase = PieceSquareTable::Read(PieceSquareTable::kingMiddle, board->KingSquare[colourIndex], isWhite);
  value += static_cast<int>(kingEarlyPhase * (1 - endgamePhaseWeight));
  return value;
}

int Evaluation::EvaluatePieceSquareTable(const std::array<int, 64>& table, const PieceList& pieceList,
                                         bool isWhite) const {
  int value = 0;
  for (int i = 0; i < pieceList.Count(); i++) value += PieceSquareTable::Read(table, pieceList[i], isWhite);
  return value;
}

}  // namespace twelve::chess
