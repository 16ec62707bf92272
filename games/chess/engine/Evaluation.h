// Static score of a position from the side to move's view: flat material, piece squares, endgame mop-up.
#pragma once

#include "games/chess/engine/Board.h"

namespace twelve::chess {

class Evaluation {
 public:
  static constexpr int pawnValue = 100;
  static constexpr int knightValue = 100;
  static constexpr int bishopValue = 100;
  static constexpr int rookValue = 120;
  static constexpr int queenValue = 150;
  static constexpr float endgameMaterialStart = 440.0f;

  int Evaluate(const Board& board);

 private:
  float EndgamePhaseWeight(int materialCountWithoutPawns) const;
  int MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial, float endgameWeight) const;
  int CountMaterial(int colourIndex) const;
  int EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const;

  const Board* board = nullptr;
};

}  // namespace twelve::chess
