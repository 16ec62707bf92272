// Strictly legal moves in one pass from attack maps, pin rays and check rays, in a fixed order.
#pragma once

#include <cstdint>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveList.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace twelve::chess {

class MoveGenerator {
 public:
  enum class PromotionMode { All = 0, QueenOnly = 1, QueenAndKnight = 2 };

  PromotionMode promotionsToGenerate = PromotionMode::All;

  MoveGenerator();

  // Order: king moves (each castling right after the step to the square it passes), rooks, bishops, queens
  // (directions in index order, squares outward), knights, then pawns (push, double push, captures and en
  // passant per capture direction); promotions queen, knight, rook, bishop. With includeQuietMoves false
  // only captures, but en-passant captures always.
  MoveList GenerateMoves(const Board& board, bool includeQuietMoves = true);
  void GenerateMoves(const Board& board, MoveList& out, bool includeQuietMoves = true);

  // Results of the last generation.
  bool InCheck() const { return inCheck; }
  bool SquareIsAttacked(int square) const { return ((opponentAttackMap >> square) & 1) != 0; }
  bool SquareIsInCheckRay(int square) const { return inCheck && ((checkRayBitmask >> square) & 1) != 0; }
  bool IsPinned(int square) const { return pinsExistInPosition && ((pinRayBitmask >> square) & 1) != 0; }
  bool HasKingsideCastleRight() const;
  bool HasQueensideCastleRight() const;
  static bool IsMovingAlongRay(int rayDir, int startSquare, int targetSquare);

  uint64_t opponentKnightAttacks = 0;
  uint64_t opponentAttackMapNoPawns = 0;
  uint64_t opponentAttackMap = 0;
  uint64_t opponentPawnAttackMap = 0;
  uint64_t opponentSlidingAttackMap = 0;

 private:
  void Init();
  void CalculateAttackData();
  // The squares a slider on `square` reaches in direction `dir`, up to and including the first piece.
  uint64_t RayAttacks(int square, int dir, uint64_t occupied) const;
  static int LowestSquare(uint64_t squares);
  static int HighestSquare(uint64_t squares);
  void FindPinsAndChecksAlongRays(uint64_t orthogonalSliders, uint64_t diagonalSliders, bool hasQueens);
  // Of `squares` (all holding pieces of `list`), the one listed first.
  static int FirstListedOn(const PieceList& list, uint64_t squares);
  // Each writes its moves from `out` on and returns the end. A piece's moves are only begun below the
  // list's capacity; the spare slots behind it take the overshoot, which the count then drops.
  Move* GenerateKingMoves(Move* out);
  Move* GenerateSlidingMoves(Move* out);
  Move* GenerateSlidingPieceMoves(Move* out, int startSquare, int startDirIndex, int endDirIndex);
  Move* GenerateKnightMoves(Move* out);
  Move* GeneratePawnMoves(Move* out);
  Move* GeneratePawnMovesOneByOne(Move* out, int startSquare, int enPassantSquare);
  Move* MakePromotionMoves(Move* out, int fromSquare, int toSquare);
  bool InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare);

  const Move* outLimit_ = nullptr;
  bool isWhiteToMove = true;
  int friendlyColour = 0;
  int opponentColour = 0;
  int friendlyKingSquare = 0;
  int friendlyColourIndex = 0;
  int opponentColourIndex = 0;
  bool inCheck = false;
  bool inDoubleCheck = false;
  bool pinsExistInPosition = false;
  uint64_t checkRayBitmask = 0;
  uint64_t pinRayBitmask = 0;
  // Where a non-king piece may move or capture: not a friendly square, on the check ray when in check,
  // an enemy square when only captures are asked for.
  uint64_t legalTargets_ = 0;
  bool genQuiets = true;
  const Board* board = nullptr;
  const PrecomputedMoveData* pre_;
};

}  // namespace twelve::chess
