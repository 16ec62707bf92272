// Legal move generation with pins and check rays; no make-and-test.
#include "games/chess/engine/MoveGenerator.h"

#include "games/chess/engine/BitBoardUtility.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace twelve::chess {

namespace {
constexpr const auto& directionOffsets = PrecomputedMoveData::directionOffsets;
}  // namespace

MoveGenerator::MoveGenerator() : pre_(&PrecomputedMoveData::Get()) {}

MoveList MoveGenerator::GenerateMoves(const Board& b, bool includeQuietMoves) {
  MoveList list;
  GenerateMoves(b, list, includeQuietMoves);
  return list;
}

void MoveGenerator::GenerateMoves(const Board& b, MoveList& out, bool includeQuietMoves) {
  board = &b;
  genQuiets = includeQuietMoves;
  out.Clear();
  moves = &out;
  Init();
  CalculateAttackData();
  GenerateKingMoves();
  if (inDoubleCheck) return;
  GenerateSlidingMoves();
  GenerateKnightMoves();
  GeneratePawnMoves();
}

void MoveGenerator::Init() {
  inCheck = false;
  inDoubleCheck = false;
  pinsExistInPosition = false;
  checkRayBitmask = 0;
  pinRayBitmask = 0;
  isWhiteToMove = board->ColourToMove == Piece::White;
  friendlyColour = board->ColourToMove;
  opponentColour = board->OpponentColour;
  friendlyKingSquare = board->KingSquare[board->ColourToMoveIndex];
  friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
  opponentColourIndex = 1 - friendlyColourIndex;
}

bool MoveGenerator::HasKingsideCastleRight() const {
  int mask = board->WhiteToMove ? 1 : 4;
  return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::HasQueensideCastleRight() const {
  int mask = board->WhiteToMove ? 2 : 8;
  return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) {
  static const PrecomputedMoveData& pre = PrecomputedMoveData::Get();
  int moveDir = pre.directionLookup[targetSquare - startSquare + 63];
  return rayDir == moveDir || -rayDir == moveDir;
}

void MoveGenerator::GenerateKingMoves() {
  const auto& kingMoves = pre_->kingMoves[friendlyKingSquare];
  for (uint8_t target : kingMoves) {
    int targetSquare = target;
    int pieceOnTargetSquare = board->Square[targetSquare];
    if (Piece::IsColour(pieceOnTargetSquare, friendlyColour)) continue;
    bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
    if (!isCapture) {
      // A quiet step cannot be on the check ray: that ray is attacked through the king.
      if (!genQuiets || SquareIsInCheckRay(targetSquare)) continue;
    }
    if (BitBoardUtility::ContainsSquare(opponentAttackMap, targetSquare)) continue;
    moves->Add(Move(friendlyKingSquare, targetSquare));

    if (!inCheck && !isCapture) {
      if ((targetSquare == BoardRepresentation::f1 || targetSquare == BoardRepresentation::f8) &&
          HasKingsideCastleRight()) {
        int castleKingsideSquare = targetSquare + 1;
        if (board->Square[castleKingsideSquare] == Piece::None &&
            !BitBoardUtility::ContainsSquare(opponentAttackMap, castleKingsideSquare)) {
          moves->Add(Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling));
        }
      } else if ((targetSquare == BoardRepresentation::d1 || targetSquare == BoardRepresentation::d8) &&
                 HasQueensideCastleRight()) {
        int castleQueensideSquare = targetSquare - 1;
        if (board->Square[castleQueensideSquare] == Piece::None && board->Square[castleQueensideSquare - 1] == Piece::None &&
            !BitBoardUtility::ContainsSquare(opponentAttackMap, castleQueensideSquare)) {
          moves->Add(Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling));
        }
      }
    }
  }
}

void MoveGenerator::GenerateSlidingMoves() {
  const PieceList& rooks = board->rooks[friendlyColourIndex];
  for (int i = 0; i < rooks.Count(); i++) GenerateSlidingPieceMoves(rooks[i], 0, 4);
  const PieceList& bishops = board->bishops[friendlyColourIndex];
  for (int i = 0; i < bishops.Count(); i++) GenerateSlidingPieceMoves(bishops[i], 4, 8);
  const PieceList& queens = board->queens[friendlyColourIndex];
  for (int i = 0; i < queens.Count(); i++) GenerateSlidingPieceMoves(queens[i], 0, 8);
}

void MoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
  bool isPinned = IsPinned(startSquare);
  // A pinned piece cannot block or capture a checker.
  if (inCheck && isPinned) return;
  const auto& edge = pre_->numSquaresToEdge[startSquare];
  for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
    int currentDirOffset = directionOffsets[directionIndex];
    if (isPinned && !IsMovingAlongRay(currentDirOffset, friendlyKingSquare, startSquare)) continue;
    for (int n = 0; n < edge[directionIndex]; n++) {
      int targetSquare = startSquare + currentDirOffset * (n + 1);
      int targetSquarePiece = board->Square[targetSquare];
      if (Piece::IsColour(targetSquarePiece, friendlyColour)) break;
      bool isCapture = targetSquarePiece != Piece::None;
      bool movePreventsCheck = SquareIsInCheckRay(targetSquare);
      if (movePreventsCheck || !inCheck) {
        if (genQuiets || isCapture) moves->Add(Move(startSquare, targetSquare));
      }
      if (isCapture || movePreventsCheck) break;
    }
  }
}

void MoveGenerator::GenerateKnightMoves() {
  const PieceList& myKnights = board->knights[friendlyColourIndex];
  for (int i = 0; i < myKnights.Count(); i++) {
    int startSquare = myKnights[i];
    if (IsPinned(startSquare)) continue;
    for (uint8_t target : pre_->knightMoves[startSquare]) {
      int targetSquare = target;
      int targetSquarePiece = board->Square[targetSquare];
      bool isCapture = Piece::IsColour(targetSquarePiece, opponentColour);
      if (genQuiets || isCapture) {
        if (Piece::IsColour(targetSquarePiece, friendlyColour) || (inCheck && !SquareIsInCheckRay(targetSquare))) {
          continue;
        }
        moves->Add(Move(startSquare, targetSquare));
      }
    }
  }
}

void MoveGenerator::GeneratePawnMoves() {
  const PieceList& myPawns = board->pawns[friendlyColourIndex];
  int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
  int startRank = board->WhiteToMove ? 1 : 6;
  int finalRankBeforePromotion = board->WhiteToMove ? 6 : 1;

  int enPassantFile = static_cast<int>((board->currentGameState >> 4) & 15) - 1;
  int enPassantSquare = -1;
  if (enPassantFile != -1) enPassantSquare = 8 * (board->WhiteToMove ? 5 : 2) + enPassantFile;

  const auto& attackDirections = PrecomputedMoveData::pawnAttackDirections[friendlyColourIndex];
  for (int i = 0; i < myPawns.Count(); i++) {
    int startSquare = myPawns[i];
    int rank = BoardRepresentation::RankIndex(startSquare);
    bool oneStepFromPromotion = rank == finalRankBeforePromotion;

    if (genQuiets) {
      int squareOneForward = startSquare + pawnOffset;
      if (board->Square[squareOneForward] == Piece::None) {
        if (!IsPinned(startSquare) || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
          if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
            if (oneStepFromPromotion) {
              MakePromotionMoves(startSquare, squareOneForward);
            } else {
              moves->Add(Move(startSquare, squareOneForward));
            }
          }
          if (rank == startRank) {
            int squareTwoForward = squareOneForward + pawnOffset;
            if (board->Square[squareTwoForward] == Piece::None) {
              if (!inCheck || SquareIsInCheckRay(squareTwoForward)) {
                moves->Add(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
              }
            }
          }
        }
      }
    }

    for (int j = 0; j < 2; j++) {
      int dir = attackDirections[j];
      if (pre_->numSquaresToEdge[startSquare][dir] == 0) continue;
      int pawnCaptureDir = directionOffsets[dir];
      int targetSquare = startSquare + pawnCaptureDir;
      int targetPiece = board->Square[targetSquare];

      if (IsPinned(startSquare) && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

      if (Piece::IsColour(targetPiece, opponentColour)) {
        if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
        if (oneStepFromPromotion) {
          MakePromotionMoves(startSquare, targetSquare);
        } else {
          moves->Add(Move(startSquare, targetSquare));
        }
      }

      if (targetSquare == enPassantSquare) {
        int epCapturedPawnSquare = targetSquare + (board->WhiteToMove ? -8 : 8);
        if (!InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare)) {
          moves->Add(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
        }
      }
    }
  }
}

void MoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
  moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
  if (promotionsToGenerate == PromotionMode::All) {
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
  } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
  }
}

void MoveGenerator::GenSlidingAttackMap() {
  opponentSlidingAttackMap = 0;
  const PieceList& enemyRooks = board->rooks[opponentColourIndex];
  for (int i = 0; i < enemyRooks.Count(); i++) UpdateSlidingAttackPiece(enemyRooks[i], 0, 4);
  const PieceList& enemyQueens = board->queens[opponentColourIndex];
  for (int i = 0; i < enemyQueens.Count(); i++) UpdateSlidingAttackPiece(enemyQueens[i], 0, 8);
  const PieceList& enemyBishops = board->bishops[opponentColourIndex];
  for (int i = 0; i < enemyBishops.Count(); i++) UpdateSlidingAttackPiece(enemyBishops[i], 4, 8);
}

void MoveGenerator::UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex) {
  const auto& edge = pre_->numSquaresToEdge[startSquare];
  for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
    int currentDirOffset = directionOffsets[directionIndex];
    for (int n = 0; n < edge[directionIndex]; n++) {
      int targetSquare = startSquare + currentDirOffset * (n + 1);
      int targetSquarePiece = board->Square[targetSquare];
      opponentSlidingAttackMap |= 1ULL << targetSquare;
      // The attack runs through the friendly king, so it cannot step back along the ray.
      if (targetSquare != friendlyKingSquare && targetSquarePiece != Piece::None) break;
    }
  }
}

void MoveGenerator::CalculateAttackData() {
  GenSlidingAttackMap();
  const auto& edge = pre_->numSquaresToEdge[friendlyKingSquare];
  int startDirIndex = 0;
  int endDirIndex = 8;
  if (board->queens[opponentColourIndex].Count() == 0) {
    startDirIndex = board->rooks[opponentColourIndex].Count() > 0 ? 0 : 4;
    endDirIndex = board->bishops[opponentColourIndex].Count() > 0 ? 8 : 4;
  }

  for (int dir = startDirIndex; dir < endDirIndex; dir++) {
    bool isDiagonal = dir > 3;
    int n = edge[dir];
    int directionOffset = directionOffsets[dir];
    bool isFriendlyPieceAlongRay = false;
    uint64_t rayMask = 0;

    for (int i = 0; i < n; i++) {
      int squareIndex = friendlyKingSquare + directionOffset * (i + 1);
      rayMask |= 1ULL << squareIndex;
      int piece = board->Square[squareIndex];
      if (piece != Piece::None) {
        if (Piece::IsColour(piece, friendlyColour)) {
          if (!isFriendlyPieceAlongRay) {
            isFriendlyPieceAlongRay = true;
          } else {
            break;  // a second friendly piece: no pin along this ray
          }
        } else {
          int pieceType = Piece::PieceType(piece);
          if ((isDiagonal && Piece::IsBishopOrQueen(pieceType)) || (!isDiagonal && Piece::IsRookOrQueen(pieceType))) {
            if (isFriendlyPieceAlongRay) {
              pinsExistInPosition = true;
              pinRayBitmask |= rayMask;
            } else {
              checkRayBitmask |= rayMask;
              inDoubleCheck = inCheck;
              inCheck = true;
            }
          }
          break;  // any other opponent piece blocks the ray
        }
      }
    }
    if (inDoubleCheck) break;
  }

  const PieceList& opponentKnights = board->knights[opponentColourIndex];
  opponentKnightAttacks = 0;
  bool isKnightCheck = false;
  for (int knightIndex = 0; knightIndex < opponentKnights.Count(); knightIndex++) {
    int startSquare = opponentKnights[knightIndex];
    opponentKnightAttacks |= pre_->knightAttackBitboards[startSquare];
    if (!isKnightCheck && BitBoardUtility::ContainsSquare(opponentKnightAttacks, friendlyKingSquare)) {
      isKnightCheck = true;
      inDoubleCheck = inCheck;
      inCheck = true;
      checkRayBitmask |= 1ULL << startSquare;
    }
  }

  const PieceList& opponentPawns = board->pawns[opponentColourIndex];
  opponentPawnAttackMap = 0;
  bool isPawnCheck = false;
  for (int pawnIndex = 0; pawnIndex < opponentPawns.Count(); pawnIndex++) {
    int pawnSquare = opponentPawns[pawnIndex];
    uint64_t pawnAttacks = pre_->pawnAttackBitboards[pawnSquare][opponentColourIndex];
    opponentPawnAttackMap |= pawnAttacks;
    if (!isPawnCheck && BitBoardUtility::ContainsSquare(pawnAttacks, friendlyKingSquare)) {
      isPawnCheck = true;
      inDoubleCheck = inCheck;
      inCheck = true;
      checkRayBitmask |= 1ULL << pawnSquare;
    }
  }

  int enemyKingSquare = board->KingSquare[opponentColourIndex];
  opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | pre_->kingAttackBitboards[enemyKingSquare];
  opponentAttackMap = opponentAttackMapNoPawns | opponentPawnAttackMap;
}

bool MoveGenerator::InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) {
  // Looked at as if the capture were made: start and captured squares empty, the pawn on the target.
  auto pieceAt = [&](int sq) {
    if (sq == startSquare || sq == epCapturedPawnSquare) return static_cast<int>(Piece::None);
    if (sq == targetSquare) return Piece::Pawn | friendlyColour;
    return board->Square[sq];
  };

  if (BitBoardUtility::ContainsSquare(opponentAttackMapNoPawns, friendlyKingSquare)) return true;

  int dirIndex = epCapturedPawnSquare < friendlyKingSquare ? 2 : 3;
  for (int i = 0; i < pre_->numSquaresToEdge[friendlyKingSquare][dirIndex]; i++) {
    int squareIndex = friendlyKingSquare + directionOffsets[dirIndex] * (i + 1);
    int piece = pieceAt(squareIndex);
    if (piece != Piece::None) {
      if (Piece::IsColour(piece, opponentColour) && Piece::IsRookOrQueen(piece)) return true;
      break;
    }
  }

  for (int i = 0; i < 2; i++) {
    int dir = PrecomputedMoveData::pawnAttackDirections[friendlyColourIndex][i];
    if (pre_->numSquaresToEdge[friendlyKingSquare][dir] > 0) {
      int piece = pieceAt(friendlyKingSquare + directionOffsets[dir]);
      if (piece == (Piece::Pawn | opponentColour)) return true;
    }
  }
  return false;
}

}  // namespace twelve::chess
