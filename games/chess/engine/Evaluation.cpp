// The evaluation terms.
#include "games/chess/engine/Evaluation.h"

#include <algorithm>

#include "games/chess/engine/PieceSquareTable.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace twelve::chess {

// Scores a position by adding material, a mop-up bonus and piece-square values for each colour,
// then takes the difference from the side to move's view. Evaluate stores the board's address in a
// member that the helpers read, so they need it set first, and one instance must not evaluate on
// two threads at once. A side's mop-up and king terms use the opponent's endgame weight, not its
// own, because they depend on how few pieces the opponent has left.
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
  // With White ahead by 50 the result is 50 when White is to move and -50 when Black is.
  int perspective = b.WhiteToMove ? 1 : -1;
  return eval * perspective;
}

float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) const {
  const float multiplier = 1 / endgameMaterialStart;
  // A rook and a knight, 220, give 0.5, and a side with no pieces but pawns gives 1. From 440 up
  // the min caps the ratio, so the weight stays at 0 instead of going negative.
  return 1 - std::min(1.0f, materialCountWithoutPawns * multiplier);
}

int Evaluation::MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                          float endgameWeight) const {
  int mopUpScore = 0;
  // The lead must exceed 200; exactly two pawns ahead earns nothing. In the middlegame the
  // opponent's weight is 0 and the bonus is off.
  if (myMaterial > opponentMaterial + pawnValue * 2 && endgameWeight > 0) {
    const auto& pre = PrecomputedMoveData::Get();
    int friendlyKingSquare = board->KingSquare[friendlyIndex];
    int opponentKingSquare = board->KingSquare[opponentIndex];
    // If the centre lookup gives 6 and the king lookup 2, the score is 60 + 48 = 108, and a weight
    // of 0.5 makes it 54.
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

namespace {
// The piece-square tables as each colour reads them, by piece type, built once.
struct ColourTables {
  // Indexed by colour, piece type and square. Types without a table keep the zeros of the
  // initialiser.
  std::array<std::array<std::array<int, 64>, 8>, 2> byColour{};
  ColourTables() {
    // The order has to match the numeric values of the Piece types, since the lookups index with
    // Piece::Pawn and the like. A null slot is a type number without a table.
    const std::array<int, 64>* tables[8] = {nullptr, &PieceSquareTable::kingMiddle, &PieceSquareTable::pawns,
                                            &PieceSquareTable::knights, nullptr, &PieceSquareTable::bishops,
                                            &PieceSquareTable::rooks, &PieceSquareTable::queens};
    for (int colour = 0; colour < 2; colour++) {
      for (int type = 0; type < 8; type++) {
        if (tables[type] == nullptr) continue;
        for (int square = 0; square < 64; square++) {
          // The colour's view of the square is settled here once, so scoring a piece later is a
          // plain array read.
          byColour[colour][type][square] = PieceSquareTable::Read(*tables[type], square, colour == Board::WhiteIndex);
        }
      }
    }
  }
};

const ColourTables& Tables() {
  // The language makes this first-use construction thread-safe, so several searches may trigger it
  // together.
  static const ColourTables tables;
  return tables;
}

int SumOver(const std::array<int, 64>& table, const PieceList& pieceList) {
  int value = 0;
  for (int i = 0; i < pieceList.Count(); i++) value += table[pieceList[i]];
  return value;
}
}  // namespace

int Evaluation::EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const {
  const auto& tables = Tables().byColour[colourIndex];
  int value = 0;
  value += SumOver(tables[Piece::Pawn], board->pawns[colourIndex]);
  value += SumOver(tables[Piece::Rook], board->rooks[colourIndex]);
  value += SumOver(tables[Piece::Knight], board->knights[colourIndex]);
  value += SumOver(tables[Piece::Bishop], board->bishops[colourIndex]);
  value += SumOver(tables[Piece::Queen], board->queens[colourIndex]);
  int kingEarlyPhase = tables[Piece::King][board->KingSquare[colourIndex]];
  // The king's middlegame value fades as the opponent loses pieces: -40 at a weight of 0.75 counts
  // as -10.
  value += static_cast<int>(kingEarlyPhase * (1 - endgamePhaseWeight));
  return value;
}

}  // namespace twelve::chess
